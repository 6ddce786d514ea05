#pragma once
// The one screen: its size, orientation and sleep time-out, and the screenshot. Headless
// runs draw nothing, so a screenshot is a blank frame of the screen's size.
#include <filesystem>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown
};

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  /// Settings "screen.width" and "screen.height", default 1280 x 720, until SetResolution.
  static int Width();
  static int Height();
  static bool FullScreen();
  /// Sizes below 1 or above 16384 are refused (logged).
  static void SetResolution(int width, int height, bool fullScreen);

  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  /// How the device is held; the desktop reports landscape-left unless a test or the driver says otherwise.
  static DeviceOrientation Device();
  static void SetDeviceOrientation(DeviceOrientation orientation);

  /// Seconds of idle before the screen dims, or kNeverSleep / kSystemSetting.
  static int SleepTimeout();
  static void SetSleepTimeout(int value);

  /// Writes the current frame as a 24-bit RGB PNG of the screen's size, replacing any file
  /// at `path`. Returns false (logged) when it cannot be written.
  static bool CaptureScreenshot(const std::filesystem::path& path);

  /// Back to the settings' values (tests, and after the settings change).
  static void Reset();
};

}  // namespace engine
