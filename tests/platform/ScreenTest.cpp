#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <vector>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

using namespace engine;

namespace {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  void TearDown() override {
    Settings::Unset("screen.width");
    Settings::Unset("screen.height");
    Screen::Reset();
  }
};

struct Decoded {
  bool ok = false;
  unsigned width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

Decoded ReadPng(const std::filesystem::path& path) {
  Decoded d;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return d;
  d.width = image.width;
  d.height = image.height;
  image.format = PNG_FORMAT_RGB;
  d.rgb.resize(PNG_IMAGE_SIZE(image));
  d.ok = png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr) != 0;
  return d;
}

}  // namespace

TEST_F(ScreenTest, SizeComesFromSettingsAndSetResolution) {
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
  Settings::Set("screen.width", "800");
  Settings::Set("screen.height", "480");
  Screen::Reset();
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 480);

  Screen::SetResolution(1024, 600, true);
  EXPECT_EQ(Screen::Width(), 1024);
  EXPECT_TRUE(Screen::FullScreen());
  LogCapture cap;
  Screen::SetResolution(0, 600, false);
  Screen::SetResolution(1024, 100000, false);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "refused"), 2);
  EXPECT_EQ(Screen::Width(), 1024);
  EXPECT_EQ(Screen::Height(), 600);

  Settings::Set("screen.width", "-5");
  Screen::Reset();
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
}

TEST_F(ScreenTest, OrientationAndSleepAreKept) {
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
  Screen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  EXPECT_EQ(Screen::Device(), DeviceOrientation::LandscapeRight);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
}

TEST_F(ScreenTest, ScreenshotIsABlankPngOfTheScreenSize) {
  testenv::TempDir dir;
  auto path = dir.path() / "GLShareImage.png";
  testenv::WriteFile(path, "old screenshot");
  Screen::SetResolution(320, 200, false);
  ASSERT_TRUE(Screen::CaptureScreenshot(path));
  Decoded d = ReadPng(path);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.width, 320u);
  EXPECT_EQ(d.height, 200u);
  EXPECT_TRUE(std::all_of(d.rgb.begin(), d.rgb.end(), [](unsigned char c) { return c == 0; }));

  Screen::Reset();
  ASSERT_TRUE(Screen::CaptureScreenshot(path));
  d = ReadPng(path);
  EXPECT_EQ(d.width, 1280u);
  EXPECT_EQ(d.height, 720u);
}

TEST_F(ScreenTest, ScreenshotThatCannotBeWrittenIsReported) {
  testenv::TempDir dir;
  testenv::WriteFile(dir.path() / "file", "x");
  LogCapture cap;
  EXPECT_FALSE(Screen::CaptureScreenshot(dir.path() / "file" / "shot.png"));
  EXPECT_GE(cap.Count(LogLevel::Error, "screenshot"), 1);
}
