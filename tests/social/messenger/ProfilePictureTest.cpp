// The messenger friend's picture: fetched the frame after each showing, given to the widget as a
// new material copy; a failed, damaged or plain-http fetch is logged and the widget keeps its
// picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/web/WebPictureFetcher.h"
#include "platform/Log.h"
#include "platform/PictureFetch.h"
#include "platform/Services.h"
#include "platform/UITexture.h"
#include "social/friends/FriendsFixture.h"
#include "social/messenger/GlobalKakaoNoAppFriendEnable.h"
#include "support/Pictures.h"

namespace friendstest {
namespace {

inline constexpr const char* kUrl = "https://pics.test/mika.png";

class ProfilePicture : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    fake = std::make_shared<engine::FakePictureFetcher>();
    fake->pictures[kUrl] = testenv::SolidPng(4, 4);
    fake->pictures["https://pics.test/damaged.png"] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
    engine::Services::SetPictures(fake);
    holder = engine::GameObject::Create("KakaoFriend");
    holder->SetActive(false);
    engine::GameObject* image = engine::GameObject::Create("Image", holder);
    widget = image->AddComponent<engine::UITexture>();
    original = std::make_shared<engine::Material>();
    original->name = "profile";
    original->mainTexture = std::make_shared<engine::Texture>();
    widget->material = original;
    loader = holder->AddComponent<GlobalKakaoNoAppFriendEnable>();
    loader->m_ImageObj = image;
  }
  /// Shows the object and lets the fetch run to its end.
  void Show() {
    holder->SetActive(true);
    Step(5);
  }

  std::shared_ptr<engine::FakePictureFetcher> fake;
  engine::GameObject* holder = nullptr;
  engine::UITexture* widget = nullptr;
  std::shared_ptr<engine::Material> original;
  GlobalKakaoNoAppFriendEnable* loader = nullptr;
};

TEST_F(ProfilePicture, EachShowingFetchesThePictureIntoANewMaterialCopy) {
  loader->m_ImageURL = kUrl;
  engine::LogCapture log;
  Show();
  ASSERT_EQ(fake->fetched.size(), 1u);
  EXPECT_EQ(log.Count(std::string("url = ") + kUrl), 1);
  ASSERT_NE(widget->material, original);
  EXPECT_EQ(widget->material->name, "profile");
  ASSERT_NE(widget->mainTexture(), nullptr);
  EXPECT_EQ(widget->mainTexture()->width, 4);
  EXPECT_NE(original->mainTexture, widget->mainTexture());  // the shared material is left alone

  holder->SetActive(false);
  Show();
  EXPECT_EQ(fake->fetched.size(), 2u);
}

TEST_F(ProfilePicture, AnEmptyAddressFetchesNothing) {
  engine::LogCapture log;
  Show();
  EXPECT_TRUE(fake->fetched.empty());
  EXPECT_EQ(log.Count("url = "), 1);
  EXPECT_EQ(widget->material, original);
}

TEST_F(ProfilePicture, AFailedDamagedOrPlainHttpFetchKeepsThePicture) {
  for (const char* url : {"https://pics.test/gone.png", "https://pics.test/damaged.png"}) {
    SCOPED_TRACE(url);
    holder->SetActive(false);
    loader->m_ImageURL = url;
    engine::LogCapture log;
    Show();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not shown"), 1);
    EXPECT_EQ(widget->material, original);
  }
  // Through the web path itself: plain http is refused before anything is fetched.
  engine::Services::SetPictures(std::make_shared<WebPictureFetcher>());
  holder->SetActive(false);
  loader->m_ImageURL = "http://127.0.0.1:9/mika.png";
  engine::LogCapture log;
  Show();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "plain http is not allowed"), 1);
  EXPECT_EQ(widget->material, original);
}

}  // namespace
}  // namespace friendstest
