/*
 * Turns PNG or JPEG bytes into RGBA textures and provides the two fetchers that need no network.
 * DecodePicture picks a decoder by the leading bytes; both decoders read the header first and
 * check the size before allocating pixels. The fake fetcher runs its scripted bytes through that
 * same path, so its errors are the decoder's own.
 */
#include "platform/PictureFetch.h"

#include <csetjmp>
#include <cstring>
#include <utility>

#include "platform/Log.h"
#include "platform/PictureCodecs.h"

namespace engine {
namespace {

bool IsPng(const std::vector<std::uint8_t>& b) {
  static const std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), kSig, 8) == 0;
}

bool IsJpeg(const std::vector<std::uint8_t>& b) {
  return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff;
}

// Bounds the memory a small file can ask for: 4096x4096 passes and needs 64 MiB as RGBA, while
// 4097x1 is refused.
bool SizeAllowed(long width, long height, std::string& error) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    error = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." +
            std::to_string(kMaxPictureSide);
    return false;
  }
  return true;
}

std::shared_ptr<Texture> DecodePng(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                   std::string& error) {
  std::string problem;
  const PngCalls* png = PictureCodecs::Png(problem);
  if (png == nullptr) {
    error = "no PNG decoder: " + problem;
    return nullptr;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png->begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("damaged PNG: ") + image.message;
    return nullptr;
  }
  if (!SizeAllowed(image.width, image.height, error)) {
    png->free(&image);
    return nullptr;
  }
  // The format must be set before PNG_IMAGE_SIZE, which computes the byte count from it. A row
  // stride of 0 in finish_read then means tightly packed rows.
  image.format = PNG_FORMAT_RGBA;
  auto tex = std::make_shared<Texture>();
  tex->name = name;
  tex->width = static_cast<int>(image.width);
  tex->height = static_cast<int>(image.height);
  tex->pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png->finish_read(&image, nullptr, tex->pixels.data(), 0, nullptr)) {
    error = std::string("damaged PNG: ") + image.message;
    png->free(&image);
    return nullptr;
  }
  return tex;
}

// `mgr` must stay the first member: libjpeg hands back a pointer to it, and OnJpegError casts that
// to the whole struct.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp in
// DecodeJpegRows after saving the message.
void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}  // warnings of a readable picture are not logged

// Plain C state only between setjmp and longjmp: the texture is built after the decoder ends.
bool DecodeJpegRows(const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& rgba, int& width,
                    int& height, std::string& error) {
  std::string problem;
  const JpegCalls* jpeg = PictureCodecs::Jpeg(problem);
  if (jpeg == nullptr) {
    error = "no JPEG decoder: " + problem;
    return false;
  }
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg->std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.emit_message = OnJpegMessage;
  // Set before create_decompress, which can itself report an error. As `info` starts zeroed,
  // destroying it is harmless even if creation did not finish.
  if (setjmp(err.jump)) {
    error = std::string("damaged JPEG: ") + err.message;
    jpeg->destroy_decompress(&info);
    return false;
  }
  jpeg->create_decompress(&info, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
  jpeg->mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg->read_header(&info, TRUE);
  if (!SizeAllowed(info.image_width, info.image_height, error)) {
    jpeg->destroy_decompress(&info);
    return false;
  }
  // The colour space has to be chosen between read_header, which sets the default, and
  // start_decompress, which fixes the output. This libjpeg-turbo format fills alpha with 255.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg->start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  while (info.output_scanline < info.output_height) {
    // read_scanlines advances output_scanline, which ends the loop. At width 100, row 2 starts at
    // byte 800.
    JSAMPROW row = rgba.data() + static_cast<std::size_t>(info.output_scanline) * width * 4;
    jpeg->read_scanlines(&info, &row, 1);
  }
  jpeg->finish_decompress(&info);
  jpeg->destroy_decompress(&info);
  return true;
}

}  // namespace

std::shared_ptr<Texture> DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                       std::string& error) {
  error.clear();
  if (IsPng(bytes)) return DecodePng(bytes, name, error);
  if (IsJpeg(bytes)) {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!DecodeJpegRows(bytes, rgba, width, height, error)) return nullptr;
    auto tex = std::make_shared<Texture>();
    tex->name = name;
    tex->width = width;
    tex->height = height;
    tex->pixels = std::move(rgba);
    return tex;
  }
  error = bytes.empty() ? "no picture bytes" : "not a PNG or JPEG picture";
  return nullptr;
}

// `url` and `out` are taken by value so that the coroutine keeps them alive across the wait.
Routine NoPictureFetcher::Fetch(std::string url, std::shared_ptr<PictureResult> out) {
  co_await NextFrame();
  out->texture = nullptr;
  out->error = "no picture fetch is installed for " + url;
}

Routine FakePictureFetcher::Fetch(std::string url, std::shared_ptr<PictureResult> out) {
  // Recorded before the wait, and for unknown addresses as well.
  fetched.push_back(url);
  co_await NextFrame();
  const auto it = pictures.find(url);
  if (it == pictures.end()) {
    out->texture = nullptr;
    out->error = "no such picture: " + url;
    co_return;
  }
  out->texture = DecodePicture(it->second, url, out->error);
}

}  // namespace engine
