#pragma once
// Pictures fetched from a web address into a texture, for a routine to await:
//
//   auto picture = std::make_shared<engine::PictureResult>();
//   co_await engine::Services::Pictures()->Fetch(url, picture);
//   if (picture->texture) Use(picture->texture);
//
// PNG and JPEG are decoded; anything else, a damaged picture or one larger than the caps is an
// error. The web form lives with the web path (the net layer installs it); the fake serves
// scripted bytes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/Routine.h"

namespace engine {

struct PictureResult {
  std::shared_ptr<Texture> texture;  ///< null on failure
  std::string error;                 ///< "" on success
};

/// The most bytes a fetched picture may have, and the most pixels on either side.
inline constexpr std::int64_t kMaxPictureBytes = 4 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 4096;

/// Decodes PNG or JPEG bytes (told apart by their signature) into an RGBA texture named `name`.
/// Null, with `error` set, when the bytes are neither or do not decode.
std::shared_ptr<Texture> DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                       std::string& error);

class IPictureFetcher {
 public:
  virtual ~IPictureFetcher() = default;
  /// Fetches and decodes the picture at `url` into `out`; ends no earlier than the next frame.
  virtual Routine Fetch(std::string url, std::shared_ptr<PictureResult> out) = 0;
};

/// Where no web path is installed: every fetch fails.
class NoPictureFetcher : public IPictureFetcher {
 public:
  Routine Fetch(std::string url, std::shared_ptr<PictureResult> out) override;
};

/// Serves `pictures` by address, each after one frame; an address it lacks fails.
class FakePictureFetcher : public IPictureFetcher {
 public:
  std::map<std::string, std::vector<std::uint8_t>> pictures;
  std::vector<std::string> fetched;  ///< addresses asked for, in order

  Routine Fetch(std::string url, std::shared_ptr<PictureResult> out) override;
};

}  // namespace engine
