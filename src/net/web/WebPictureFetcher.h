#pragma once
// Pictures over the web path: the bytes come through WebNet (https only unless "web.allow_http",
// capped at engine::kMaxPictureBytes) and are decoded into a texture.
#include "platform/PictureFetch.h"

class WebPictureFetcher : public engine::IPictureFetcher {
 public:
  engine::Routine Fetch(std::string url, std::shared_ptr<engine::PictureResult> out) override;
};
