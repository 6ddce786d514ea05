// Pictures decode from PNG and JPEG into RGBA textures; anything else is an error, never a crash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/PictureFetch.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

TEST(DecodePicture, PngAndJpegBecomeRgbaTexturesOfTheirSize) {
  std::string error;
  auto png = engine::DecodePicture(testenv::SolidPng(3, 2, 0x11223344), "a.png", error);
  ASSERT_NE(png, nullptr) << error;
  EXPECT_EQ(png->name, "a.png");
  EXPECT_EQ(png->width, 3);
  EXPECT_EQ(png->height, 2);
  // Four bytes a pixel with no padding between rows: 3 * 2 * 4 = 24.
  ASSERT_EQ(png->pixels.size(), 3u * 2 * 4);
  // The colour 0x11223344 must come out as red 0x11, green 0x22, blue 0x33 and alpha 0x44, which
  // pins the byte order.
  EXPECT_EQ(std::vector<std::uint8_t>(png->pixels.begin(), png->pixels.begin() + 4),
            (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44}));

  auto jpeg = engine::DecodePicture(testenv::GreyJpeg(8, 5), "b.jpg", error);
  ASSERT_NE(jpeg, nullptr) << error;
  EXPECT_EQ(jpeg->width, 8);
  EXPECT_EQ(jpeg->height, 5);
  EXPECT_EQ(jpeg->pixels.size(), 8u * 5 * 4);
  // JPEG carries no alpha, so the decoder has to fill it in; index 3 is the alpha of the first
  // pixel.
  EXPECT_EQ(jpeg->pixels[3], 0xff);  // opaque
}

TEST(DecodePicture, DamagedUnknownEmptyOrOversizedBytesAreErrors) {
  // The cut pictures begin as valid ones, so recognising the format from the first bytes is not
  // enough to pass them.
  std::vector<std::uint8_t> cutPng = testenv::SolidPng(16, 16);
  cutPng.resize(cutPng.size() / 2);
  std::vector<std::uint8_t> cutJpeg = testenv::GreyJpeg(16, 16);
  cutJpeg.resize(20);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'<', 'h', 't', 'm', 'l', '>'}},
      {"cut PNG", cutPng},
      {"cut JPEG", cutJpeg},
      {"too wide", testenv::SolidPng(engine::kMaxPictureSide + 1, 1)},
  };
  // The "too wide" picture is well formed and only one row high, so it is the side limit, passed
  // by one pixel, that refuses it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_EQ(engine::DecodePicture(c.bytes, "x", error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

// Adds nothing to Component; it is there to start the fetch routines on.
class Host : public engine::Component {};

class FakePictures : public testenv::EngineTest {};

TEST_F(FakePictures, TheFakeServesItsPicturesAfterAFrameAndFailsOtherAddresses) {
  engine::FakePictureFetcher fake;
  fake.pictures["https://pics.test/a.png"] = testenv::SolidPng(2, 2);
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  auto found = std::make_shared<engine::PictureResult>();
  auto missing = std::make_shared<engine::PictureResult>();
  host->StartCoroutine(fake.Fetch("https://pics.test/a.png", found));
  host->StartCoroutine(fake.Fetch("https://pics.test/b.png", missing));
  // StartCoroutine runs a routine up to its first wait at once, so an empty result here shows that
  // Fetch waits before it fills in anything.
  EXPECT_EQ(found->texture, nullptr);  // nothing inside the call
  Step();
  ASSERT_NE(found->texture, nullptr);
  EXPECT_EQ(found->texture->width, 2);
  EXPECT_EQ(missing->texture, nullptr);
  EXPECT_NE(missing->error, "");
  // The address without a picture is logged too, and the log keeps the order of the calls.
  EXPECT_EQ(fake.fetched, (std::vector<std::string>{"https://pics.test/a.png", "https://pics.test/b.png"}));
}

}  // namespace
