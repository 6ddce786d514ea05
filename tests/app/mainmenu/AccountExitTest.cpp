/*
 * These tests drive the account exits of the option panel (logout, withdrawal, and the reports of
 * a failed invitation or a finished platform logout) through real scenes, and check what is left
 * on the device afterwards. The fixture enters Scene_main and plants an account id, a push setting
 * and an agreement flag, so each test can tell a partial clean-up from a full wipe. Button
 * handlers are called directly or clicked by path, then frames are stepped until the packets are
 * gone or the title has arrived. The scripted server supplies the withdrawal answers and records
 * the requests, while the fake sign-in service counts sign-outs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSaver.h"
#include "app/SceneFixture.h"
#include "app/account/ClickSecede.h"
#include "app/account/ClickUnregist.h"
#include "app/account/LogOutBtn.h"
#include "app/account/SecedeGame.h"
#include "app/account/Unregist.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "data/CConvertKorean.h"
#include "net/transport/NetworkManager.h"
#include "platform/Services.h"
#include "platform/SignIn.h"
#include "platform/UIWidgets.h"
#include "testpeers/ScriptedGameServer.h"

using engine::GameObject;
using testpeers::Answer;

namespace apptest {
namespace {

/// The option panel's ways out of the account, from the main menu, against a scripted server.
class AccountExitTest : public SceneTest {
 protected:
  // The account data is written only after the menu has settled, so nothing done on arrival comes
  // after it and changes the starting point.
  void SetUp() override {
    SceneTest::SetUp();
    engine::Services::SetPlayGames(playGames);
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    ASSERT_TRUE(MoveTo("Scene_main"));
    ASSERT_TRUE(Settle());
    GameSaver::accountID("acc-1");
    // False is the opposite of this setting's default, so a wiped record, which reads true again,
    // can be told from one that was kept.
    GameSaver::isPush(false);
    engine::Services::Preferences()->SetInt("agree", 1);
    Session().g_GuestLogin = true;
  }
  /// A player signed in to Play Games on this device.
  void SignInToPlayGames() {
    playGames->Authenticate(nullptr);
    Step();
    ASSERT_TRUE(playGames->IsAuthenticated());
  }
  // Steps frames until the packet list is empty and no scene move is under way, then runs one more
  // frame for what the last answer set off. It sleeps 1 ms between tries and gives up with false
  // after 5000 of them, so a lost answer fails the test instead of hanging it.
  bool Settle() {
    for (int i = 0; i < 5000; ++i) {
      Step();
      if (Session().m_SendPacketList.empty() && !Session().IsSceneMove) {
        Step();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Counts the requests received so far with this req_id. Parsing is told not to throw, so text
  // that is not JSON gives a discarded value, fails the object check and is skipped.
  std::size_t Count(const std::string& reqId) const {
    std::size_t n = 0;
    for (const std::string& text : server.Received()) {
      const auto json = nlohmann::json::parse(text, nullptr, false);
      if (json.is_object() && json.value("req_id", "") == reqId) ++n;
    }
    return n;
  }
  // The result is a reference, so the path must lead to an existing object that carries a T.
  template <class T>
  static T& On(const std::string& path) {
    GameObject* o = Obj(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<T>();
  }
  static std::string LabelText(const std::string& path) {
    return Obj(path)->GetComponent<engine::UILabel>()->text;
  }

  // Built together with the fixture, so it exists before SetUp hands it to the services. The test
  // keeps its own share in order to read the sign-out count.
  std::shared_ptr<engine::FakeSignIn> playGames = std::make_shared<engine::FakeSignIn>("Play Games");
};

TEST_F(AccountExitTest, LogoutAsksFirstThenForgetsTheAccountAndReturnsToTheTitleSilently) {
  SignInToPlayGames();
  // Baseline for the last check of this test: logging out sends the server nothing.
  const std::size_t sentBefore = server.Received().size();
  On<LogOutBtn>("UI/Camera/Anchor/Panel_option/Panel_btn/Btn_logout").OnClick();
  EXPECT_TRUE(Shown("Popup_Basic_2/Camera"));
  EXPECT_EQ(LabelText("Popup_Basic_2/Camera/Anchor/popup_a-2/text"), CConvertKorean::GetText("95"));
  // This flag is already set when the question opens, before any answer is given.
  EXPECT_TRUE(Session().g_KakaoLogOut);

  Click("Popup_Basic_2/Camera/Anchor/popup_a-2/bt_ok");
  ASSERT_TRUE(StepUntilArrived("Scene_Title"));
  // The question lives on with the persistent popups: it must not stay over the title.
  EXPECT_FALSE(Shown("Popup_Basic_2/Camera"));
  EXPECT_TRUE(Session().g_LogOut);
  EXPECT_EQ(GameSaver::accountID(), "");
  EXPECT_EQ(playGames->signOutCalls, 1);
  // The rest of the device's data stays.
  EXPECT_FALSE(GameSaver::isPush());
  EXPECT_EQ(engine::Services::Preferences()->GetInt("agree", 0), 1);
  EXPECT_EQ(server.Received().size(), sentBefore);
}

TEST_F(AccountExitTest, AGuestIsAskedInTheGuestsOwnPopup) {
  for (bool guest : {true, false}) {
    SCOPED_TRACE(guest ? "guest" : "platform player");
    const std::string popup = guest ? "Popup_Secede_guest" : "Popup_Secede";
    Session().g_GuestLogin = guest;
    // Moves game time on by 0.6 s, so the presses of the two rounds are more than half a second
    // apart.
    engine::Runtime::Get().StepSeconds(0.6);
    On<ClickUnregist>("UI/Camera/Anchor/Panel_option/Btn_unregist").OnClick();
    EXPECT_TRUE(Shown(popup + "/Camera"));
    EXPECT_EQ(LabelText(popup + "/Camera/Anchor/popup_Secede/text"), CConvertKorean::GetText("103"));
    Show(popup + "/Camera", false);
  }
}

TEST_F(AccountExitTest, DecliningEitherQuestionClosesItAndChangesNothing) {
  SignInToPlayGames();
  struct Case {
    const char* name;
    bool guest;
    std::string popup;
    std::string decline;
  };
  const Case cases[] = {
      {"logout", false, "Popup_Basic_2", "Popup_Basic_2/Camera/Anchor/popup_a-2/bt_no"},
      {"guest withdrawal", true, "Popup_Secede_guest", "Popup_Secede_guest/Camera/Anchor/popup_Secede/bt_no"},
      {"withdrawal", false, "Popup_Secede", "Popup_Secede/Camera/Anchor/popup_Secede/bt_no"},
  };
  // Taken once before the loop, so the comparison at the end covers all three questions together.
  const std::size_t sentBefore = server.Received().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session().g_GuestLogin = c.guest;
    engine::Runtime::Get().StepSeconds(0.6);
    if (c.popup == "Popup_Basic_2") {
      On<LogOutBtn>("UI/Camera/Anchor/Panel_option/Panel_btn/Btn_logout").OnClick();
    } else {
      On<ClickUnregist>("UI/Camera/Anchor/Panel_option/Btn_unregist").OnClick();
    }
    ASSERT_TRUE(Shown(c.popup + "/Camera"));
    Click(c.decline);
    EXPECT_FALSE(Shown(c.popup + "/Camera"));
    // Ten frames give a scene move started by mistake the time to show up before the scene name is
    // checked.
    Step(10);
    EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_main");
    EXPECT_EQ(GameSaver::accountID(), "acc-1");
    EXPECT_EQ(playGames->signOutCalls, 0);
  }
  EXPECT_EQ(server.Received().size(), sentBefore);
}

TEST_F(AccountExitTest, WithdrawalWipesTheDeviceOnlyOnceTheServerConfirms) {
  // Only a platform player has a platform session to end.
  for (PLATFORM platform : {PLATFORM::GUEST, PLATFORM::GOOLGE}) {
    SCOPED_TRACE(EnumName(platform));
    const bool guest = platform == PLATFORM::GUEST;
    // The guest round ends in the title with its data wiped, so the platform round has to go back
    // to the menu and plant everything again. Without this the later checks would pass on data
    // that was already gone.
    if (!guest) {
      ASSERT_TRUE(MoveTo("Scene_main"));
      GameSaver::accountID("acc-1");
      GameSaver::isPush(false);
      engine::Services::Preferences()->SetInt("agree", 1);
      Session().g_GuestLogin = false;
      SignInToPlayGames();
    }
    GameSaver::platform(platform);
    // The server log and the sign-out counter run on through both rounds, so each round compares
    // against its own starting values. In the second round, for instance, one secede request has
    // already been counted.
    const int signOutsBefore = playGames->signOutCalls;
    const std::size_t secedesBefore = Count("secede");
    server.Script("secede", Answer(R"({"res_id":"secede_ok"})"));
    const std::string popup = guest ? "Popup_Secede_guest" : "Popup_Secede";
    On<Unregist>(popup + "/Camera/Anchor/popup_Secede/bt_ok").OnClick();
    // Until the answer, nothing local has changed.
    EXPECT_EQ(GameSaver::accountID(), "acc-1");
    EXPECT_EQ(playGames->signOutCalls, signOutsBefore);
    EXPECT_TRUE(Shown("LoadingCircle/Camera"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(StepUntilArrived("Scene_Title"));
    EXPECT_EQ(Count("secede"), secedesBefore + 1);
    // Compares the whole text, so field order matters too. As this is the last message received,
    // it also shows that nothing was sent after the withdrawal up to the arrival in the title.
    EXPECT_EQ(server.Received().back(), R"({"category":"Fnd","req_id":"secede","char_id":"c1"})");
    EXPECT_EQ(Obj("LoadingCircle/Camera")->activeSelf(), false);
    EXPECT_EQ(playGames->signOutCalls, signOutsBefore + (guest ? 0 : 1));
    EXPECT_TRUE(Session().g_LogOut);
    EXPECT_FALSE(Session().g_GuestLogin);
    // Asks for the key itself, because reading a number with a fallback could not tell a deleted
    // entry from a stored one of the same value.
    EXPECT_FALSE(engine::Services::Preferences()->HasKey("agree"));
    // The title may write the record again, but never with the old account in it.
    EXPECT_EQ(engine::Services::Preferences()->GetString(GameSaver::GAMEPLAY_KEY).find("acc-1"),
              std::string::npos);
    // The cached record went with the store: it does not bring the old account back.
    EXPECT_EQ(GameSaver::accountID(), "");
    EXPECT_TRUE(GameSaver::isPush());  // back to its default
  }
}

TEST_F(AccountExitTest, ARefusedWithdrawalSaysWhyAndKeepsTheDevicesData) {
  // The refusal carries a code, and the popup is expected to show a readable sentence for it, not
  // the code. Everything SetUp planted must survive, including the push setting that differs from
  // its default.
  server.Script("secede", Answer(R"({"res_id":"secede_fail","code":"forbidden_account"})"));
  On<Unregist>("Popup_Secede_guest/Camera/Anchor/popup_Secede/bt_ok").OnClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_main");
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(LabelText("Popup_Basic/Camera/Anchor/popup_a-1/text"), "This account has been suspended.");
  EXPECT_FALSE(Shown("LoadingCircle/Camera"));
  EXPECT_EQ(GameSaver::accountID(), "acc-1");
  EXPECT_FALSE(GameSaver::isPush());
  EXPECT_EQ(engine::Services::Preferences()->GetInt("agree", 0), 1);
  EXPECT_FALSE(Session().g_LogOut);
}

TEST_F(AccountExitTest, AWithdrawalButtonAsksInTheSecondBasicPopup) {
  // The component is put on a bare new object, so its click handler is tested without any button
  // of the scene.
  GameObject::Create("Btn_secede")->AddComponent<ClickSecede>()->OnClick();
  EXPECT_TRUE(Shown("Popup_Basic_2/Camera"));
  EXPECT_EQ(LabelText("Popup_Basic_2/Camera/Anchor/popup_a-2/text"), CConvertKorean::GetText("103"));
}

TEST_F(AccountExitTest, AFailedInvitationShowsItsStatus) {
  struct Case {
    const char* status;
    bool shown;
    std::string text;  ///< of the basic popup
    const char* title;
  };
  // Fetches the expected wording from the same numbered texts the game data serves, so the cases
  // do not depend on the wording itself.
  const auto numbered = [](const char* n) { return Subsystems::Get<IGameData>().NumberedText(n); };
  SecedeGame& secede = On<SecedeGame>("Popup_Basic_2/Camera/Anchor/popup_a-2/bt_ok");
  // Three statuses map to numbered texts without a title, and "0" opens nothing. Any other status
  // tried here is joined with the message under a general title: "-99" and "no friend" become "-99
  // : no friend".
  for (const Case& c :
       {Case{"-17", true, numbered("144"), ""}, Case{"-32", true, numbered("151"), ""},
        Case{"-31", true, numbered("157"), ""}, Case{"0", false, "", ""},
        Case{"-99", true, "-99 : no friend", "invite fail"}, Case{"", true, " : no friend", "invite fail"}}) {
    SCOPED_TRACE(std::string("status \"") + c.status + "\"");
    // Closes the popup and clears both labels, so a round cannot pass on what the round before
    // left behind.
    Show("Popup_Basic/Camera", false);
    Obj("Popup_Basic/Camera/Anchor/popup_a-1/title")->GetComponent<engine::UILabel>()->text = "";
    Obj("Popup_Basic/Camera/Anchor/popup_a-1/text")->GetComponent<engine::UILabel>()->text = "";
    secede.SendInviteImageMessageError(c.status, "no friend");
    EXPECT_EQ(Shown("Popup_Basic/Camera"), c.shown);
    EXPECT_EQ(LabelText("Popup_Basic/Camera/Anchor/popup_a-1/text"), c.text);
    EXPECT_EQ(LabelText("Popup_Basic/Camera/Anchor/popup_a-1/title"), c.title);
  }
}

TEST_F(AccountExitTest, ThePlatformsLogoutReportReturnsToTheTitleAndForgetsTheAgreement) {
  engine::Services::Preferences()->SetString("vemra_agree", "Y");
  On<SecedeGame>("Popup_Basic_2/Camera/Anchor/popup_a-2/bt_ok").LogOutComplete();
  ASSERT_TRUE(StepUntilArrived("Scene_Title"));
  EXPECT_TRUE(Session().g_LogOut);
  // The fallback "-" differs from the expected value, so the check would fail if the key were
  // missing.
  EXPECT_EQ(engine::Services::Preferences()->GetString("vemra_agree", "-"), "");
}

}  // namespace
}  // namespace apptest
