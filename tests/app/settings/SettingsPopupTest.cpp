/*
 * Works the main menu's option panel as a player would and checks three things after each action:
 * what the panel shows, what is stored, and what reached the scripted server. The fixture installs
 * fake services, enters the main scene and stores an account id; a test then sets the stored
 * values it needs before it opens the panel. The server runs on its own thread, so tests step
 * frames while they wait for it. Those that watch the traffic take a count of received messages
 * first and compare later messages with it.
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
#include "app/platform/AndroidComBase.h"
#include "app/platform/NPluginController.h"
#include "core/sound/SoundScript.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/SignIn.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "testpeers/ScriptedGameServer.h"

using engine::GameObject;

namespace apptest {
namespace {

constexpr const char* kPanel = "UI/Camera/Anchor/Panel_option/";

/// The main menu's option panel, opened by its settings button, against a scripted server.
class SettingsPopupTest : public SceneTest {
 protected:
  // The fakes go in before MoveTo(), so the main scene starts with them in place. The character id
  // "c1" is the char_id that the push test expects in its messages.
  void SetUp() override {
    SceneTest::SetUp();
    engine::Services::SetPlayGames(playGames);
    engine::Services::SetAuth(std::make_shared<engine::FakeFirebaseAuth>());
    auto push = std::make_shared<engine::FakePush>();
    push->token = "push-1";
    engine::Services::SetPush(push);
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    ASSERT_TRUE(MoveTo("Scene_main"));
    GameSaver::accountID("acc-1");
  }
  void OpenPanel() { Click("UI/Camera/Anchor/Panel_OtherBtn/Button_Option"); }
  static engine::UISlider& Slider(const std::string& name) {
    return *Obj(kPanel + name)->GetComponent<engine::UISlider>();
  }
  /// Steps frames until the server has seen `n` requests (or 30 s of wall time have passed: the
  /// peer runs on its own thread, which a loaded machine can hold back for seconds).
  bool StepUntilReceived(std::size_t n) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (server.Received().size() < n && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server.Received().size() >= n;
  }
  // Searches everything the server has received, with no baseline, so a check that a request was
  // not sent must come before any round that sends it.
  std::vector<nlohmann::json> Sent(const std::string& reqId) const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : server.Received()) {
      // With exceptions turned off, text that is not JSON parses to a discarded value. is_object()
      // rejects that value, so the text is passed over and nothing is thrown.
      auto j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("req_id", "") == reqId) out.push_back(j);
    }
    return out;
  }
  // Answers for the first slot of the group that holds an object and looks no further, so it
  // speaks for the whole group only while the group's sources are muted together.
  static bool Muted(SoundGroup group) {
    SoundScript* sound = SoundScript::Find();
    for (const SoundScript::Slot& slot : SoundScript::Slots()) {
      if (slot.group != group) continue;
      if (engine::GameObject* o = (sound->*slot.field).get())
        return o->GetComponent<engine::AudioSource>()->mute;
    }
    // The recorded failure fails the test even where the caller expects false, so an empty group
    // cannot pass as unmuted.
    ADD_FAILURE() << "no source in the group";
    return false;
  }

  std::shared_ptr<engine::FakeSignIn> playGames = std::make_shared<engine::FakeSignIn>("Play Games");
};

TEST_F(SettingsPopupTest, ThePanelShowsTheStoredSettingsAndTheSignInThatFitsTheAccount) {
  // The sound sliders show the opposite of the stored flag: a mute of true appears as 0 and false
  // as 1. Vibration and push map directly, true to 1.
  Session().m_BgmSoundMute = true;
  Session().m_EffectSoundMute = false;
  GameSaver::isVibe(true);
  // Requests from entering the scene must settle first, or a late one would be counted as sent by
  // the panel.
  ASSERT_TRUE(StepUntilAnswered());
  const std::size_t sentBefore = server.Received().size();
  const std::string buttons = std::string(kPanel) + "Panel_btn/";
  struct Case {
    PLATFORM platform;
    bool push;
  };
  // The guest opens it twice: its sign-in action is there once. The push choice changes
  // between openings, once the sliders' actions are in place.
  for (const Case& c :
       {Case{PLATFORM::GUEST, false}, Case{PLATFORM::GOOLGE, true}, Case{PLATFORM::GUEST, false}}) {
    const PLATFORM platform = c.platform;
    SCOPED_TRACE(EnumName(platform));
    GameSaver::platform(platform);
    GameSaver::isPush(c.push);
    OpenPanel();
    EXPECT_TRUE(Shown("UI/Camera/Anchor/Panel_option"));
    EXPECT_EQ(Obj(kPanel + std::string("Panel_info/Label_id"))->GetComponent<engine::UILabel>()->text,
              "acc-1");
    EXPECT_EQ(Slider("Slider_bgm").value(), 0.0f);
    EXPECT_EQ(Slider("Slider_effect").value(), 1.0f);
    EXPECT_EQ(Slider("Slider_vive").value(), 1.0f);
    EXPECT_EQ(Slider("Slider_push").value(), c.push ? 1.0f : 0.0f);
    const bool guest = platform == PLATFORM::GUEST;
    EXPECT_EQ(Shown(buttons + "Btn_logout"), !guest);
    EXPECT_EQ(Shown(buttons + "Btn_login"), guest);
    Click(std::string(kPanel) + "Btn_close");
    EXPECT_FALSE(Shown("UI/Camera/Anchor/Panel_option"));
  }
  auto* login = Obj(buttons + "Btn_login")->GetComponent<engine::UIButton>();
  EXPECT_EQ(login->targetSprite()->spriteName, "Login_Google");
  // Two of the three openings were made as a guest, so an action added on each opening would give
  // 2 here.
  ASSERT_EQ(login->onClick.size(), 1u);
  EXPECT_EQ(login->onClick[0].name(), "OnClickGoogleLogin");
  // Showing the stored values changes nothing and tells the server nothing.
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(server.Received().size(), sentBefore);
  EXPECT_TRUE(Session().m_BgmSoundMute);
  EXPECT_FALSE(GameSaver::isPush());
}

TEST_F(SettingsPopupTest, SoundAndVibrationSlidersActAtOnceAndReopeningShowsTheChoice) {
  Session().m_BgmSoundMute = false;
  Session().m_EffectSoundMute = false;
  GameSaver::isVibe(true);
  OpenPanel();
  const std::size_t sentBefore = server.Received().size();
  // SetValue() runs the change action at once. No frame is stepped before the flag and the audio
  // source are checked, so the effect must not wait for one.
  Slider("Slider_bgm").SetValue(0);
  EXPECT_TRUE(Session().m_BgmSoundMute);
  EXPECT_TRUE(Muted(SoundGroup::Music));
  EXPECT_FALSE(Muted(SoundGroup::Effect));
  Slider("Slider_effect").SetValue(0);
  EXPECT_TRUE(Session().m_EffectSoundMute);
  EXPECT_TRUE(Muted(SoundGroup::Effect));
  Slider("Slider_vive").SetValue(0);
  EXPECT_FALSE(GameSaver::isVibe());
  GameSaver::Forget();  // stored at once, not only cached
  EXPECT_FALSE(GameSaver::isVibe());

  Click(std::string(kPanel) + "Btn_close");
  OpenPanel();
  EXPECT_EQ(Slider("Slider_bgm").value(), 0.0f);
  EXPECT_EQ(Slider("Slider_effect").value(), 0.0f);
  EXPECT_EQ(Slider("Slider_vive").value(), 0.0f);
  Slider("Slider_bgm").SetValue(1);
  EXPECT_FALSE(Session().m_BgmSoundMute);
  EXPECT_FALSE(Muted(SoundGroup::Music));
  // Every slider runs every slider's component: only the push slider's own change sends.
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(server.Received().size(), sentBefore);
}

TEST_F(SettingsPopupTest, ThePushSliderSwitchesEveryPushPreferenceStoresItAndSendsIt) {
  SharedObject2& s = Session();
  // All five push flags start at "Y", so each "N" in the first message comes from the slider. The
  // kakao flag also starts at "Y" and must still be "Y" after both moves, since the slider leaves
  // it alone.
  s.g_PushMail = s.g_PushFriendReq = s.g_PushNibble = s.g_PushNotice = s.g_PushSuperRaid = "Y";
  s.g_KakaoMessageBlock = "Y";
  GameSaver::isPush(true);
  AndroidComBase::Find()->IsMarketPushReg = true;
  OpenPanel();
  ASSERT_TRUE(StepUntilAnswered());
  // Everything earlier is answered by now, so index before holds the slider's first message and
  // before + 1 its second.
  const std::size_t before = server.Received().size();
  engine::LogCapture log;
  Slider("Slider_push").SetValue(0);
  ASSERT_TRUE(StepUntilReceived(before + 1));
  EXPECT_EQ(server.Received()[before],
            R"({"category":"Fnd","req_id":"push_config_save","char_id":"c1","super_raid":"N","nibble":"N",)"
            R"("notice":"N","kakao_message":"Y","mail":"N","friend_req":"N"})");
  EXPECT_TRUE(log.Contains("push is false"));
  EXPECT_FALSE(AndroidComBase::Find()->IsMarketPushReg);
  GameSaver::Forget();
  EXPECT_FALSE(GameSaver::isPush());

  Slider("Slider_push").SetValue(1);
  ASSERT_TRUE(StepUntilReceived(before + 2));
  EXPECT_EQ(server.Received()[before + 1],
            R"({"category":"Fnd","req_id":"push_config_save","char_id":"c1","super_raid":"Y","nibble":"Y",)"
            R"("notice":"Y","kakao_message":"Y","mail":"Y","friend_req":"Y"})");
  EXPECT_TRUE(GameSaver::isPush());
  // The save's answer has no handler: it only settles the request.
  ASSERT_TRUE(StepUntilAnswered());
}

TEST_F(SettingsPopupTest, AGuestsGoogleSignInLinksTheAccountAndAFailedOneSendsNothing) {
  NPluginController::Instance()->Initialize();
  Step();
  GameSaver::platform(PLATFORM::GUEST);
  // The refusal has to come first, because Sent() would still find the link request of a
  // successful round. The platform is set once, before the loop, so the second round relies on the
  // refused one leaving the player a guest.
  for (bool success : {false, true}) {
    SCOPED_TRACE(success ? "signed in" : "refused");
    playGames->outcome.success = success;
    OpenPanel();
    // Puts the loading circle up by hand, so that its absence after the refusal shows that the
    // failure path took it down.
    GLOBAL::ShowAndroidIndicator();
    engine::LogCapture log;
    Click(std::string(kPanel) + "Panel_btn/Btn_login");
    if (success) {
      ASSERT_TRUE(StepUntilReceived(server.Received().size() + 1));
      const std::vector<nlohmann::json> links = Sent("guest_to_kakao");
      ASSERT_EQ(links.size(), 1u);
      EXPECT_EQ(links[0]["guest_account_id"], "acc-1");
      EXPECT_EQ(links[0]["kakao_account_id"], "fake-player-id");
    } else {
      // A refusal sends no message to wait for, so a fixed ten frames let its outcome arrive.
      Step(10);
      EXPECT_TRUE(log.Contains("Google Login is Fail!!!!!!!!!!!!!!!!!!!!!!!!"));
      EXPECT_FALSE(Shown("LoadingCircle/Camera"));
      ASSERT_TRUE(StepUntilAnswered());
      EXPECT_TRUE(Sent("guest_to_kakao").empty());
    }
    Click(std::string(kPanel) + "Btn_close");
  }
}

TEST_F(SettingsPopupTest, TheRatioButtonsSwitchTheResolutionAndReloadTheMenu) {
  Session().m_OriPhoneWidth = 2400;
  Session().m_OriPhoneHeight = 1080;
  struct Case {
    const char* button;
    int width, height;
    bool byRatio;
  };
  for (const Case& c : {Case{"Btn_16:9", 800, 480, true}, Case{"Btn_5:3", 2400, 1080, false}}) {
    SCOPED_TRACE(c.button);
    OpenPanel();
    // The weak reference does not keep the old menu alive and turns false once it is destroyed.
    // That tells a real reload from the same menu with its panel closed.
    const engine::Weak<GameObject> menu(Obj("UI"));
    Click(kPanel + std::string(c.button));
    EXPECT_EQ(engine::Screen::Width(), c.width);
    EXPECT_EQ(engine::Screen::Height(), c.height);
    EXPECT_TRUE(engine::Screen::FullScreen());
    // This flag records which ratio was chosen. It is separate from the screen's own full-screen
    // mode, which is on after either button.
    EXPECT_EQ(Session().m_FullScreen, c.byRatio);
    ASSERT_TRUE(StepUntilArrived("Scene_main"));
    // A fresh main menu, with its panel closed again.
    EXPECT_FALSE(menu);
    EXPECT_FALSE(Shown("UI/Camera/Anchor/Panel_option"));
  }
}

}  // namespace
}  // namespace apptest
