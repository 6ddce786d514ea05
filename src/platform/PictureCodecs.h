#pragma once
// libpng and libjpeg, opened on the first picture decoded or encoded rather than linked: most
// runs never show a fetched picture or take a screenshot, and a linked library costs its pages
// and relocations at every start.
// clang-format off
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t without declaring them
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <string>

namespace engine {

struct PngCalls {
  decltype(&png_image_begin_read_from_memory) begin_read_from_memory = nullptr;
  decltype(&png_image_finish_read) finish_read = nullptr;
  decltype(&png_image_free) free = nullptr;
  decltype(&png_image_write_to_memory) write_to_memory = nullptr;
};

struct JpegCalls {
  decltype(&jpeg_std_error) std_error = nullptr;
  decltype(&jpeg_CreateDecompress) create_decompress = nullptr;
  decltype(&jpeg_mem_src) mem_src = nullptr;
  decltype(&jpeg_read_header) read_header = nullptr;
  decltype(&jpeg_start_decompress) start_decompress = nullptr;
  decltype(&jpeg_read_scanlines) read_scanlines = nullptr;
  decltype(&jpeg_finish_decompress) finish_decompress = nullptr;
  decltype(&jpeg_destroy_decompress) destroy_decompress = nullptr;
};

class PictureCodecs {
 public:
  /// The PNG library's calls, or null with `problem` saying why it cannot be used.
  static const PngCalls* Png(std::string& problem);
  /// The JPEG library's calls, or null with `problem` saying why it cannot be used.
  static const JpegCalls* Jpeg(std::string& problem);
};

}  // namespace engine
