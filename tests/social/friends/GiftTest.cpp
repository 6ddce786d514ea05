// Gifts to friends: a click greys the button at once and sends one gift; a refused gift leaves it
// greyed; the profile's button sends its player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "social/friends/FriendsFixture.h"
#include "social/friends/rows/GiftBtn.h"

namespace friendstest {
namespace {

// Each test starts with the friends scene open and rows for Mika and Ren. SendScene is given a
// known value here, so a test can later prove that a click left it alone.
class Gifts : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    ASSERT_TRUE(Open());
    ShowFriends({Player("Mika"), Player("Ren")});
    so().SendScene = eScene::SCENE_FRIEND_SCENE;
  }
  static std::string Gift(const std::string& id, const char* which) {
    return kFriendGrid + "/" + id + "/" + which;
  }
  // Used against Sent() as parsed JSON, where the order of the keys makes no difference.
  static json GiftRequest(const std::string& target) {
    return {{"category", "Fnd"}, {"req_id", "send_gift_to_friend"}, {"char_id", "c1"}, {"target_id", target}};
  }
};

TEST_F(Gifts, AClickGreysTheRowAtOnceAndSendsOneGiftWithoutNamingAScreen) {
  Click(Gift("Mika", "Button_GiftOn"), "GiftBtn");
  EXPECT_FALSE(ShownSelf(Gift("Mika", "Button_GiftOn")));
  EXPECT_TRUE(ShownSelf(Gift("Mika", "Button_GiftOff")));
  EXPECT_TRUE(ShownSelf(Gift("Ren", "Button_GiftOn")));
  EXPECT_EQ(Sent(), std::vector<json>{GiftRequest("Mika")});
  // Compares the raw text as well, because the JSON comparison above cannot notice a change in key
  // order.
  EXPECT_EQ(so().m_SendPacketList.front().m_PackData,
            R"({"category":"Fnd","req_id":"send_gift_to_friend","char_id":"c1","target_id":"Mika"})");
  EXPECT_EQ(so().SendScene, eScene::SCENE_FRIEND_SCENE);
  // Greyed, the button takes no more clicks until the list is built again.
  EXPECT_FALSE(engine::Input::IsClickable(At(Gift("Mika", "Button_GiftOn"))));
}

TEST_F(Gifts, ASecondClickWithinHalfASecondSendsNothingMore) {
  Click(Gift("Mika", "Button_GiftOn"), "GiftBtn");
  auto* gift = dynamic_cast<GiftBtn*>(At(Gift("Mika", "Button_GiftOn"))->GetComponentByName("GiftBtn"));
  ASSERT_NE(gift, nullptr);
  // 0.3 seconds lies inside the half second in which a repeat is ignored. OnClick is called
  // directly because the greyed button no longer takes clicks through the input.
  engine::Runtime::Get().StepSeconds(0.3);
  gift->OnClick();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(Gifts, ARefusedGiftLeavesTheRowGreyedWithNoMessage) {
  Click(Gift("Mika", "Button_GiftOn"), "GiftBtn");
  // Goes through Dispatch, so the test also covers that a refusal takes the waiting request off
  // the list.
  analyzer->Dispatch(R"({"category":"Fnd","res_id":"send_gift_to_friend_fail","code":"already_sent"})");
  EXPECT_TRUE(so().m_SendPacketList.empty());
  EXPECT_FALSE(ShownSelf("Popup_Basic/Camera"));
  EXPECT_FALSE(ShownSelf(Gift("Mika", "Button_GiftOn")));
  EXPECT_TRUE(ShownSelf(Gift("Mika", "Button_GiftOff")));
}

TEST_F(Gifts, TheProfilesGiftButtonSendsItsShownPlayer) {
  // The profile's two widgets, as its scene holds them.
  auto* on = engine::GameObject::Create("m_FriendGiftBtn");
  auto* off = engine::GameObject::Create("m_FriendGiftBtnOff");
  off->SetActive(false);
  // Attach must return the component already on the object; a second one would send a second gift
  // for one click.
  GiftBtn* gift = GiftBtn::Attach(*on, off, "Harbor");
  EXPECT_EQ(GiftBtn::Attach(*on, off, "Harbor"), gift);  // set up again, not doubled
  // Moves well past the half second of the repeat guard, then empties the list so that the
  // comparison sees the gift request alone.
  engine::Runtime::Get().StepSeconds(1);
  so().m_SendPacketList.clear();
  gift->OnClick();
  EXPECT_EQ(Sent(), std::vector<json>{GiftRequest("Harbor")});
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
}

TEST_F(Gifts, OnAnIPhoneNoRowOffersAGift) {
  auto device = std::make_shared<engine::FakeDevice>();
  device->platform = engine::RuntimePlatform::IPhonePlayer;
  // The device must be swapped before ShowFriends, since the rows from SetUp were built with the
  // previous one.
  engine::Services::SetDevice(device);
  ShowFriends({Player("Mika"), Player("Ren", "10", "120", "F", "60")});
  for (const char* id : {"Mika", "Ren"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(engine::Input::IsClickable(At(Gift(id, "Button_GiftOn"))));
    EXPECT_FALSE(engine::Input::IsClickable(At(Gift(id, "Button_GiftOff"))));
  }
}

}  // namespace
}  // namespace friendstest
