/*
 * Keeps the screen's size, orientation and sleep values in memory and writes screenshots as PNG
 * files. The values sit in one static object behind a mutex, and the first access of any kind
 * fills them from the settings and defaults. Setters change only this record. Reset marks it
 * unloaded, so the next access starts afresh.
 */
#include "platform/Screen.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PictureCodecs.h"
#include "platform/Settings.h"

namespace engine {
namespace {

// Bounds the screenshot buffer too: at 16384x16384 it takes 805306368 bytes, three per pixel.
constexpr int kMaxSide = 16384;

// Takes long long so that settings values are checked before they are narrowed to int: 4294968576
// is refused instead of wrapping to 1280.
bool ValidSize(long long width, long long height) {
  return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

struct ScreenValues {
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  DeviceOrientation device = DeviceOrientation::LandscapeLeft;
  int sleepTimeout = Screen::kSystemSetting;
};

struct ScreenState {
  std::mutex mutex;  // guards loaded and values
  bool loaded = false;
  ScreenValues values;
};

ScreenState& State() {
  static ScreenState s;
  return s;
}

// Call with the mutex held.
ScreenValues& Loaded() {
  ScreenState& s = State();
  if (!s.loaded) {
    long long w = Settings::GetInt("screen.width", 1280);
    long long h = Settings::GetInt("screen.height", 720);
    // One bad side discards both: 0x1080 becomes 1280x720, not 1280x1080.
    if (!ValidSize(w, h)) {
      Log::Warning("screen size " + std::to_string(w) + "x" + std::to_string(h) +
                   " from the settings is refused; using 1280x720");
      w = 1280;
      h = 720;
    }
    // Puts the orientations, sleep timeout and full-screen flag back to their defaults on a load
    // after Reset.
    s.values = {};
    s.values.width = static_cast<int>(w);
    s.values.height = static_cast<int>(h);
    s.loaded = true;
  }
  // The reference points into the shared state, so use it only while the mutex is held.
  return s.values;
}

template <class T>
T Get(T ScreenValues::*field) {
  std::lock_guard lock(State().mutex);
  return Loaded().*field;
}

// Writes through Loaded so the first load happens before the write; otherwise a later load would
// overwrite the new value.
template <class T>
void Put(T ScreenValues::*field, T value) {
  std::lock_guard lock(State().mutex);
  Loaded().*field = value;
}

std::optional<std::vector<unsigned char>> EncodeRgbPng(int width, int height, const unsigned char* pixels) {
  std::string problem;
  const PngCalls* png = PictureCodecs::Png(problem);
  if (png == nullptr) {
    Log::Error("screenshot cannot be encoded: no PNG encoder: " + problem);
    return std::nullopt;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With a null buffer this call only works out the size; the second one writes. Row stride 0
  // means tightly packed rows, 3840 bytes each at width 1280.
  if (!png->write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr)) {
    Log::Error(std::string("screenshot cannot be encoded: ") + image.message);
    return std::nullopt;
  }
  std::vector<unsigned char> out(size);
  if (!png->write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr)) {
    Log::Error(std::string("screenshot cannot be encoded: ") + image.message);
    return std::nullopt;
  }
  // The second call stores the number of bytes it wrote in size.
  out.resize(size);
  return out;
}

}  // namespace

int Screen::Width() { return Get(&ScreenValues::width); }
int Screen::Height() { return Get(&ScreenValues::height); }
bool Screen::FullScreen() { return Get(&ScreenValues::fullScreen); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (!ValidSize(width, height)) {
    Log::Warning("screen resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return;
  }
  // One lock covers all three values, so a screenshot cannot pair the old width with the new
  // height. Put would lock the same non-recursive mutex again, so it must not be called here.
  std::lock_guard lock(State().mutex);
  ScreenValues& s = Loaded();
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
}

ScreenOrientation Screen::Orientation() { return Get(&ScreenValues::orientation); }
void Screen::SetOrientation(ScreenOrientation orientation) { Put(&ScreenValues::orientation, orientation); }
DeviceOrientation Screen::Device() { return Get(&ScreenValues::device); }
void Screen::SetDeviceOrientation(DeviceOrientation orientation) { Put(&ScreenValues::device, orientation); }
int Screen::SleepTimeout() { return Get(&ScreenValues::sleepTimeout); }
void Screen::SetSleepTimeout(int value) { Put(&ScreenValues::sleepTimeout, value); }

bool Screen::CaptureScreenshot(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  {
    // Held only while the size is copied, so encoding and file writing do not block other callers.
    std::lock_guard lock(State().mutex);
    width = Loaded().width;
    height = Loaded().height;
  }
  // Nothing is drawn yet, so the frame is black.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3,
                                    0);
  auto png = EncodeRgbPng(width, height, pixels.data());
  if (!png) return false;
  std::string_view bytes(reinterpret_cast<const char*>(png->data()), png->size());
  if (!Files::WriteAtomic(path, bytes)) {
    Log::Error("screenshot not written to " + path.string());
    return false;
  }
  return true;
}

void Screen::Reset() {
  std::lock_guard lock(State().mutex);
  State().loaded = false;
}

}  // namespace engine
