// The messenger link: the friend list after a sign-in, the invitation check, the message button,
// and the gift-message results reaching their callbacks through the messenger.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/CConvertKorean.h"
#include "platform/Log.h"
#include "platform/Messenger.h"
#include "platform/Services.h"
#include "social/friends/FriendsFixture.h"
#include "social/friends/rows/GiftBtn.h"
#include "social/messenger/ClickKakaoMessageBtn.h"
#include "social/messenger/GiftMessages.h"
#include "social/messenger/KakaoFriendData.h"

namespace friendstest {
namespace {

// Covers the messenger link with a fake messenger behind the service, while server answers go in
// through the analyzer's row handlers. A sign-in may send friend_kakao, an invitation answer acts
// on the friend remembered in so(), and a gift message's result reaches the game through one of
// two callbacks. Outcomes are read from popups, the log, the sent list and the widgets'
// visibility. Popups are compared with the numbered text table, so the tests follow its wording.
inline constexpr const char* kBasic = "Popup_Basic/Camera";
inline constexpr const char* kBasicText = "Popup_Basic/Camera/Anchor/popup_a-1/text";
inline constexpr const char* kBasic2 = "Popup_Basic_2/Camera";
inline constexpr const char* kBasic2Text = "Popup_Basic_2/Camera/Anchor/popup_a-2/text";

class Messenger : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    // The fixture and the service share this object, so a test can change its result after it has
    // been installed.
    messenger = std::make_shared<engine::FakeMessenger>();
    // Results arrive inside the send call, which lets the tests check popups and packets on the
    // next line without stepping a frame.
    messenger->Completions().SetMode(engine::Delivery::Immediate);
    engine::Services::SetMessenger(messenger);
    so().m_SendPacketList.clear();
  }
  /// The basic popup's text, "" while it is hidden (then it is shown hidden again).
  static std::string PopupText() {
    if (!ShownSelf(kBasic)) return "";
    const std::string text = Text(kBasicText);
    // Hiding the popup after reading means that a later read sees it only if something raised it
    // again.
    At(kBasic)->SetActive(false);
    return text;
  }
  static std::string Ui(const char* number) { return CConvertKorean::GetText(number); }
  void LogIn(bool guest) {
    so().g_GuestLogin = guest;
    ASSERT_TRUE(
        testenv::CallRowHandler(*analyzer, "login_ok", {{"char_id", "Reef"}, {"curr_tutorial_id", "0"}}));
  }
  // Picks out one kind of request, so others caused by the sign-in do not matter. The sent list is
  // left as it was, and a caller can still look at the raw packet afterwards.
  std::vector<json> KakaoRequests() {
    std::vector<json> found;
    for (const json& p : Sent()) {
      if (p["req_id"] == "friend_kakao") found.push_back(p);
    }
    return found;
  }
  // The entries share account and name and differ in the block flag; the device starts as
  // supported, and a test for the other case changes that itself.
  KakaoFriendData* Entry(bool blocked) {
    auto* entry = engine::GameObject::Create("KakaoEntry")->AddComponent<KakaoFriendData>();
    entry->m_AccountID = "kk-9";
    entry->m_NickName = "Mika";
    entry->m_MessageBlock = blocked;
    entry->m_KakaoSupportedDevice = true;
    return entry;
  }

  std::shared_ptr<engine::FakeMessenger> messenger;
};

// Three sign-ins: a guest with an account, a player with one, and a player without. Just the
// second sends, and the third leaves a log line.
TEST_F(Messenger, OnlyANonGuestSignInWithAKnownAccountSendsItsFriendList) {
  so().g_PCAccount = "acc-77";
  LogIn(true);
  EXPECT_TRUE(KakaoRequests().empty());

  so().m_SendPacketList.clear();
  LogIn(false);
  ASSERT_EQ(KakaoRequests().size(), 1u);
  // The raw text is wanted here because parsing would hide the order of members. The size check
  // above guarantees a match, so the iterator can be used without testing it against the end.
  const auto sent = std::find_if(so().m_SendPacketList.begin(), so().m_SendPacketList.end(),
                                 [](const PacketData& p) { return p.m_ReqID == "friend_kakao"; });
  EXPECT_EQ(sent->m_PackData,
            R"({"category":"Fnd","req_id":"friend_kakao","account_id":"acc-77","friend_account":""})");

  so().m_SendPacketList.clear();
  so().g_PCAccount.clear();
  engine::LogCapture log;
  LogIn(false);
  EXPECT_TRUE(KakaoRequests().empty());
  EXPECT_EQ(log.Count("friend_kakao not sent"), 1);
}

// The answer names no friend, so it applies to the entry clicked last. "N" refuses with a popup
// whoever that is, while "Y" still depends on whether an entry is remembered and whether it blocks
// messages.
TEST_F(Messenger, TheInvitationCheckRefusesOrAsksAboutTheRememberedFriend) {
  const auto answer = [&](const char* invitable) {
    ASSERT_TRUE(
        testenv::CallRowHandler(*analyzer, "invite_kakao_before_send_ok", {{"invitable", invitable}}));
  };
  answer("N");
  EXPECT_EQ(PopupText(), Ui("151"));

  // Unasked, with no friend remembered: nothing.
  engine::LogCapture log;
  answer("Y");
  EXPECT_EQ(PopupText(), "");
  EXPECT_FALSE(ShownSelf(kBasic2));
  EXPECT_EQ(log.Count("no messenger friend is chosen"), 1);

  KakaoFriendData* blocked = Entry(true);
  engine::Runtime::Get().StepSeconds(1);
  blocked->OnClick();
  ASSERT_EQ(so().g_KakaoFriendData.get(), blocked);
  answer("Y");
  EXPECT_EQ(PopupText(), Ui("144"));
  EXPECT_FALSE(so().g_InviteKakaoFriend);

  KakaoFriendData* open = Entry(false);
  engine::Runtime::Get().StepSeconds(1);
  open->OnClick();
  // Opened by hand to check that the question closes the basic popup before taking its place.
  At(kBasic)->SetActive(true);
  answer("Y");
  EXPECT_FALSE(ShownSelf(kBasic));
  EXPECT_TRUE(ShownSelf(kBasic2));
  EXPECT_EQ(Text(kBasic2Text), "Mika" + Ui("147"));
  EXPECT_EQ(so().g_InviteKakaoAccount, "kk-9");
  EXPECT_TRUE(so().g_KakaoSupportedDevice);
  EXPECT_TRUE(so().g_InviteKakaoFriend);
  // The invitation is prepared in so() but nothing is sent yet; at this point the player has
  // merely been asked.
  EXPECT_TRUE(so().m_SendPacketList.empty());
}

// The click on the unsupported entry leaves the remembered friend null, and that is the state in
// which the message button is then pressed.
TEST_F(Messenger, AnEntryOnAnUnsupportedDeviceIsNotRememberedAndTheMessageButtonSaysWhy) {
  KakaoFriendData* entry = Entry(false);
  entry->m_KakaoSupportedDevice = false;
  engine::Runtime::Get().StepSeconds(1);
  entry->OnClick();
  EXPECT_EQ(so().g_KakaoFriendData.get(), nullptr);

  auto* button = engine::GameObject::Create("KakaoMessage")->AddComponent<ClickKakaoMessageBtn>();
  engine::LogCapture log;
  button->OnClick();
  EXPECT_EQ(PopupText(), Ui("155"));
  EXPECT_EQ(log.Count("kakaoblock popup2"), 1);
}

struct StatusCase {
  const char* status;
  const char* popup;  ///< "" for none
  // Whether the shared gift widgets swap, GiftOn hidden and GiftOff shown; this applies only when
  // they are set.
  bool greyed;
};

// Success and -16 grey the gift out, the other results leave it available, and "-1" and the empty
// status raise no popup. Each status runs with and without the shared widgets, since a null pair
// must not keep the popup from showing.
TEST_F(Messenger, AGiftMessageResultShowsItsPopupWithOrWithoutTheSharedGiftWidgets) {
  const StatusCase cases[] = {{"0", "146", true},    {"-17", "144", false}, {"-16", "154", true},
                              {"-32", "151", false}, {"-1", "", false},     {"", "", false}};
  for (const bool widgets : {false, true}) {
    for (const StatusCase& c : cases) {
      SCOPED_TRACE(std::string(c.status) + (widgets ? " with widgets" : " without widgets"));
      engine::GameObject* on = engine::GameObject::Create("GiftOn");
      engine::GameObject* off = engine::GameObject::Create("GiftOff");
      off->SetActive(false);
      so().g_GiftOn = widgets ? on : nullptr;
      so().g_GiftOff = widgets ? off : nullptr;
      messenger->result = {c.status, "from the messenger"};
      engine::LogCapture log;
      messenger->SendGiftImageMessage("kk-9", giftmessages::ToDispatcher());
      EXPECT_EQ(PopupText(), *c.popup ? Ui(c.popup) : "");
      EXPECT_EQ(!on->activeSelf(), widgets && c.greyed);
      EXPECT_EQ(off->activeSelf(), widgets && c.greyed);
      // Looks at the first character alone, so "-17" and also the empty status, whose first
      // character is the terminator, count as failures and must log the message.
      if (*c.status != '0') {
        EXPECT_EQ(log.Count("message = from the messenger"), 1);
      }
    }
  }
}

// This callback belongs to one button: -16, which greys the shared widgets above, here leaves the
// button on and sends nothing. On success the gift goes to "Mika", the name given to Attach, not
// to the messenger account "kk-9".
TEST_F(Messenger, AGiftButtonsMessageResultSendsTheGiftOrOnlyLogs) {
  auto* on = engine::GameObject::Create("Button_GiftOn");
  auto* off = engine::GameObject::Create("Button_GiftOff");
  off->SetActive(false);
  GiftBtn* gift = GiftBtn::Attach(*on, off, "Mika");

  messenger->result = {"-16", "limit"};
  engine::LogCapture log;
  messenger->SendGiftImageMessage("kk-9", giftmessages::ToGiftButton(*gift));
  EXPECT_EQ(log.Count("SendInviteImageMessageError status = -16"), 1);
  EXPECT_TRUE(so().m_SendPacketList.empty());
  EXPECT_TRUE(on->activeSelf());

  messenger->result = {"0", ""};
  messenger->SendGiftImageMessage("kk-9", giftmessages::ToGiftButton(*gift));
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["target_id"], "Mika");
  // The failed message counts as well, because the fake records what was sent whatever result it
  // returns.
  EXPECT_EQ(messenger->sent.size(), 2u);
}

}  // namespace
}  // namespace friendstest
