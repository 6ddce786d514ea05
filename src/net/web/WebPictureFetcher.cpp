#include "net/web/WebPictureFetcher.h"

#include "net/web/WebNetRoutine.h"

engine::Routine WebPictureFetcher::Fetch(std::string url, std::shared_ptr<engine::PictureResult> out) {
  WebNet web(url, engine::kMaxPictureBytes);
  co_await RunWebNet(web);
  out->texture = nullptr;
  if (!web.error.empty()) {
    out->error = web.error;
    co_return;
  }
  out->texture = engine::DecodePicture(web.bytes, url, out->error);
}
