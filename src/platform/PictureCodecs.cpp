/*
 * Fills a table of function pointers from each picture library and hands out a pointer to it. Each
 * table is built on the first call and kept in a function-local static, so a failure is remembered
 * too and the library is not tried again in the same process.
 */
#include "platform/PictureCodecs.h"

#include "platform/SharedLibrary.h"

namespace engine {
namespace {

// An empty `problem` means every call was found; otherwise the table is withheld as a whole.
template <class Calls>
struct Loaded {
  Calls calls;
  std::string problem;
};

// Only the first missing name is kept, though the remaining lookups still run.
template <class F>
bool Find(void* lib, const char* name, F& to, std::string& problem) {
  to = SharedLibrary::Find<F>(lib, name);
  if (to == nullptr && problem.empty()) problem = std::string("the picture library lacks ") + name;
  return to != nullptr;
}

}  // namespace

const PngCalls* PictureCodecs::Png(std::string& problem) {
  static const Loaded<PngCalls> loaded = [] {
    Loaded<PngCalls> l;
    // The name is built from the version in the headers compiled against, because the structs
    // passed to these calls must have the layout the opened library expects.
    constexpr const char* kName =
        "libpng" TW_LIBRARY_TEXT(PNG_LIBPNG_VER_DLLNUM) ".so." TW_LIBRARY_TEXT(PNG_LIBPNG_VER_SONUM);
    void* lib = SharedLibrary::Open(kName, l.problem);
    if (lib == nullptr) return l;
    PngCalls& c = l.calls;
    Find(lib, "png_image_begin_read_from_memory", c.begin_read_from_memory, l.problem);
    Find(lib, "png_image_finish_read", c.finish_read, l.problem);
    Find(lib, "png_image_free", c.free, l.problem);
    Find(lib, "png_image_write_to_memory", c.write_to_memory, l.problem);
    return l;
  }();
  // Also clears text the caller left in `problem` when the library is usable.
  problem = loaded.problem;
  return loaded.problem.empty() ? &loaded.calls : nullptr;
}

const JpegCalls* PictureCodecs::Jpeg(std::string& problem) {
  static const Loaded<JpegCalls> loaded = [] {
    Loaded<JpegCalls> l;
    void* lib = SharedLibrary::Open("libjpeg.so." TW_LIBRARY_TEXT(JPEG_LIB_VERSION), l.problem);
    if (lib == nullptr) return l;
    JpegCalls& c = l.calls;
    Find(lib, "jpeg_std_error", c.std_error, l.problem);
    Find(lib, "jpeg_CreateDecompress", c.create_decompress, l.problem);
    Find(lib, "jpeg_mem_src", c.mem_src, l.problem);
    Find(lib, "jpeg_read_header", c.read_header, l.problem);
    Find(lib, "jpeg_start_decompress", c.start_decompress, l.problem);
    Find(lib, "jpeg_read_scanlines", c.read_scanlines, l.problem);
    Find(lib, "jpeg_finish_decompress", c.finish_decompress, l.problem);
    Find(lib, "jpeg_destroy_decompress", c.destroy_decompress, l.problem);
    return l;
  }();
  problem = loaded.problem;
  return loaded.problem.empty() ? &loaded.calls : nullptr;
}

}  // namespace engine
