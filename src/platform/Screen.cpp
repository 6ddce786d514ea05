#include "platform/Screen.h"

#include <png.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace engine {
namespace {

constexpr int kMaxSide = 16384;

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
  std::mutex mutex;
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
    if (!ValidSize(w, h)) {
      Log::Warning("screen size " + std::to_string(w) + "x" + std::to_string(h) +
                   " from the settings is refused; using 1280x720");
      w = 1280;
      h = 720;
    }
    s.values = {};
    s.values.width = static_cast<int>(w);
    s.values.height = static_cast<int>(h);
    s.loaded = true;
  }
  return s.values;
}

std::optional<std::vector<unsigned char>> EncodeRgbPng(int width, int height, const unsigned char* pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr)) {
    Log::Error(std::string("screenshot cannot be encoded: ") + image.message);
    return std::nullopt;
  }
  std::vector<unsigned char> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr)) {
    Log::Error(std::string("screenshot cannot be encoded: ") + image.message);
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

}  // namespace

int Screen::Width() {
  std::lock_guard lock(State().mutex);
  return Loaded().width;
}

int Screen::Height() {
  std::lock_guard lock(State().mutex);
  return Loaded().height;
}

bool Screen::FullScreen() {
  std::lock_guard lock(State().mutex);
  return Loaded().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (!ValidSize(width, height)) {
    Log::Warning("screen resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return;
  }
  std::lock_guard lock(State().mutex);
  ScreenValues& s = Loaded();
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
}

ScreenOrientation Screen::Orientation() {
  std::lock_guard lock(State().mutex);
  return Loaded().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  std::lock_guard lock(State().mutex);
  Loaded().orientation = orientation;
}

DeviceOrientation Screen::Device() {
  std::lock_guard lock(State().mutex);
  return Loaded().device;
}

void Screen::SetDeviceOrientation(DeviceOrientation orientation) {
  std::lock_guard lock(State().mutex);
  Loaded().device = orientation;
}

int Screen::SleepTimeout() {
  std::lock_guard lock(State().mutex);
  return Loaded().sleepTimeout;
}

void Screen::SetSleepTimeout(int value) {
  std::lock_guard lock(State().mutex);
  Loaded().sleepTimeout = value;
}

bool Screen::CaptureScreenshot(const std::filesystem::path& path) {
  int width = Width();
  int height = Height();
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
