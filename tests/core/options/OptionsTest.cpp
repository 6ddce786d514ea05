/*
 * Covers the options from the preference store to the sound sources, and the helpers around the
 * user panel. SaveOption writes the flags of SharedObject2 to the store, and ReadSetting reads
 * them back in a later run and applies them to the sound manager. The panel tests build a small
 * scene by hand, because UserData finds its labels by name below the panel. The remaining tests
 * call static formatting and platform helpers directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/options/ReadSetting.h"
#include "core/options/SaveOption.h"
#include "core/options/User.h"
#include "core/options/UserData.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Util.h"
#include "core/util/Utility.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeCharacter.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

// A private preferences store and a sound manager whose sources all have clips.
class OptionsTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    SharedObject2* so = SharedObject2::GetInstance();
    // The flags start on, the opposite of a fresh install, so finding them off later proves that
    // ReadSetting wrote them.
    so->m_EffectSoundMute = so->m_BgmSoundMute = so->m_VibFlage = true;
    so->g_OptionFirst = so->g_OptingSecond = false;
    OpenStore();
    GameObject* manager = GameObject::Create("LoopSoundManager");
    sound = manager->AddComponent<SoundScript>();
    for (const SoundScript::Slot& slot : SoundScript::Slots()) {
      GameObject* obj = GameObject::Create(slot.name, manager);
      obj->AddComponent<AudioSource>()->clip =
          std::make_shared<engine::AudioClip>(engine::AudioClip{slot.name, 0});
      // The slot table pairs a name with a pointer to a member, so one loop can fill every sound
      // field of the manager.
      sound->*slot.field = obj;
    }
  }
  /// (Re)opens the store from its file, as a new run would.
  void OpenStore() {
    prefs = std::make_shared<engine::Prefs>(folder_.path());
    // The client and the test share this one store, so values set through prefs are what the
    // components read.
    engine::Services::SetPreferences(prefs);
  }
  // ReadSetting does its work when it starts, so the Step has to come before any check.
  void RunReadSetting() {
    GameObject::Create("Options")->AddComponent<ReadSetting>();
    Step();
  }

  SoundScript* sound = nullptr;
  std::shared_ptr<engine::Prefs> prefs;

 private:
  testenv::TempDir folder_;
};

TEST_F(OptionsTest, AFreshInstallPlaysBothGroupsAndLeavesVibrationOff) {
  RunReadSetting();
  SharedObject2* so = SharedObject2::GetInstance();
  EXPECT_FALSE(so->m_EffectSoundMute);
  EXPECT_FALSE(so->m_BgmSoundMute);
  EXPECT_FALSE(so->m_VibFlage);
  AudioSource* music = sound->Source(0);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(music->audible());
  EXPECT_FALSE(sound->Source(5)->mute);
}

// Only a stored 1 switches an option on.
TEST_F(OptionsTest, StoredValuesAreReadAsIntegersWhereOnlyOneCounts) {
  struct Case {
    int effect, bgm, vib;
    bool effectMuted, bgmMuted, vibOn;
  };
  // In the second row an effect value of 2 is not 1, so effects stay audible, while 1 mutes the
  // music and turns vibration on. In the third row -1 and 2 both count as off.
  const Case cases[] = {
      {1, 0, 0, true, false, false},
      {2, 1, 1, false, true, true},
      {0, -1, 2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.effect) + "," + std::to_string(c.bgm) + "," + std::to_string(c.vib));
    prefs->SetInt("effectSound", c.effect);
    prefs->SetInt("bgmSound", c.bgm);
    prefs->SetInt("vibFlag", c.vib);
    RunReadSetting();
    SharedObject2* so = SharedObject2::GetInstance();
    EXPECT_EQ(so->m_EffectSoundMute, c.effectMuted);
    EXPECT_EQ(so->m_BgmSoundMute, c.bgmMuted);
    EXPECT_EQ(so->m_VibFlage, c.vibOn);
    EXPECT_EQ(sound->Source(0)->mute, c.bgmMuted);  // the music starts muted, and stays so
    EXPECT_EQ(sound->Source(40)->mute, c.effectMuted);
    // Muting does not stop the music: it is playing in all three cases, the muted one included.
    EXPECT_TRUE(sound->Source(0)->isPlaying());
  }
}

// Confirming writes the file: a run killed right after (no quit, no later save) keeps them.
TEST_F(OptionsTest, ConfirmedOptionsSurviveAKillAndComeBackInTheNextRun) {
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_EffectSoundMute = true;
  so->m_BgmSoundMute = false;
  so->m_VibFlage = true;
  GameObject* button = GameObject::Create("Button_Save");
  Step(60);  // past the first click's wait
  button->AddComponent<SaveOption>()->OnClick();
  EXPECT_TRUE(so->g_OptionFirst);
  EXPECT_TRUE(so->g_OptingSecond);
  EXPECT_EQ(prefs->GetInt("effectSound"), 1);
  EXPECT_EQ(prefs->GetInt("bgmSound"), 0);
  EXPECT_EQ(prefs->GetInt("vibFlag"), 1);
  // Nothing is pending, so the values were saved by the click itself and do not wait for a normal
  // quit.
  EXPECT_FALSE(prefs->HasUnsavedChanges());

  OpenStore();  // the killed run's store is dropped unsaved
  // Effects and vibration are cleared in memory, so their return to true can come only from the
  // reopened store.
  so->m_EffectSoundMute = so->m_BgmSoundMute = so->m_VibFlage = false;
  RunReadSetting();
  EXPECT_TRUE(so->m_EffectSoundMute);
  EXPECT_FALSE(so->m_BgmSoundMute);
  EXPECT_TRUE(so->m_VibFlage);
}

TEST_F(OptionsTest, ASecondClickWithinHalfASecondIsIgnored) {
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_VibFlage = true;
  auto* save = GameObject::Create("Button_Save")->AddComponent<SaveOption>();
  Step(60);
  save->OnClick();
  so->m_VibFlage = false;
  // Ten frames later the second click is dropped: the flag is already false, but the stored value
  // stays 1.
  Step(10);
  save->OnClick();
  EXPECT_EQ(prefs->GetInt("vibFlag"), 1);
  // That makes forty frames since the first click, which is past the wait, so this click stores 0.
  Step(30);
  save->OnClick();
  EXPECT_EQ(prefs->GetInt("vibFlag"), 0);
}

TEST_F(OptionsTest, LogoutWipesEveryPreference) {
  prefs->SetInt("vibFlag", 1);
  prefs->SetString("twkgameplay", "{}");
  User* user = User::Instance();
  // Instance creates the object on first use and returns the same one afterwards. It is
  // persistent, so a scene change does not destroy it.
  EXPECT_EQ(User::Instance(), user);
  EXPECT_EQ(user->gameObject()->name(), "User");
  EXPECT_TRUE(user->gameObject()->persistent());
  user->IsFBLogin = true;
  // A null picture is enough here, since the test only looks at whether the map is emptied.
  User::friendImages["a"] = nullptr;
  user->FB_logout();
  EXPECT_FALSE(prefs->HasKey("vibFlag"));
  EXPECT_FALSE(prefs->HasKey("twkgameplay"));
  EXPECT_FALSE(user->IsFBLogin);
  EXPECT_TRUE(User::friendImages.empty());
  EXPECT_EQ(user->GetProfileImage("42"), nullptr);
}

// The user panel of a scene, filled from the character's basic values.
class UserPanelTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    character = &testenv::InstallFake<testenv::FakeCharacter>();
    app = &testenv::InstallFake<testenv::FakeApp>();
    // ResetUserData stops the vibration on its way, so the counter also tells whether a refresh
    // got past its check for a panel.
    app->stopVibe = [this] { ++stops; };
    panel = GameObject::Create("Panel_userdata");
    for (const char* path : {"Label_gold", "Label_cash", "Label_exp"}) Label(panel, path);
    // Level and id sit one step deeper, under userData, and are reached by the path
    // "userData/Label_level". The other labels hang directly on the panel.
    GameObject* inner = GameObject::Create("userData", panel);
    Label(inner, "Label_level");
    Label(inner, "Label_id");
    GameObject::Create("Progress Bar", panel)->AddComponent<engine::UISlider>();
    data = GameObject::Create("UserData")->AddComponent<UserData>();
    // This call makes UserData look for its panel, so it must come after the panel and its
    // children exist.
    data->OnLevelWasLoaded(11);
  }
  // The dash marks a label that has not been filled, which lets a test see what was left alone.
  static void Label(GameObject* parent, const char* name) {
    GameObject::Create(name, parent)->AddComponent<engine::UILabel>()->text = "-";
  }
  // The path must lead to an existing object with a label, because the result is used without a
  // check.
  std::string Text(const char* path) { return panel->Child(path)->GetComponent<engine::UILabel>()->text; }

  testenv::FakeCharacter* character = nullptr;
  testenv::FakeApp* app = nullptr;
  GameObject* panel = nullptr;
  UserData* data = nullptr;
  int stops = 0;
};

TEST_F(UserPanelTest, ThePanelShowsMoneyLevelIdAndExperienceShare) {
  // The values are gold, cash, level, id, experience and the experience needed. The share is 50 /
  // 200 = 0.25: the slider takes it as it is and the label shows it times 100 with two decimals.
  character->basicInfo = {"1234567", "0", "12", "angler_7", "50", "200"};
  data->ResetUserData();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Text("Label_gold"), "1,234,567");
  EXPECT_EQ(Text("Label_cash"), "0");
  EXPECT_EQ(Text("userData/Label_level"), "12");
  EXPECT_EQ(Text("userData/Label_id"), "angler_7");
  EXPECT_FLOAT_EQ(Utility::GetSliderValue(panel->Child("Progress Bar")), 0.25f);
  EXPECT_EQ(Text("Label_exp"), "25.00");
}

TEST_F(UserPanelTest, AnExperienceThatCannotBeSharedLeavesTheBar) {
  // Zero cannot be divided by, and the other two are not numbers. In each case the money is still
  // filled in, the experience label keeps its dash and one warning is logged.
  for (const char* maxExp : {"0", "", "lots"}) {
    SCOPED_TRACE(maxExp);
    character->basicInfo = {"10", "20", "1", "a", "50", maxExp};
    // A new capture per round keeps the count at 1 instead of adding up over the loop.
    engine::LogCapture log;
    data->ResetUserData();
    EXPECT_EQ(Text("Label_gold"), "10");
    EXPECT_EQ(Text("Label_exp"), "-");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot be shown"), 1);
  }
}

TEST_F(UserPanelTest, APanelWithOnlyMoneyLabelsFillsThemAndReportsNothingMissing) {
  // The fishing scene's panel: gold and cash, no level, id, experience label or bar.
  for (const char* gone : {"userData", "Label_exp", "Progress Bar"})
    engine::DestroyImmediate(panel->Child(gone));
  // The experience values are usable here, so a missing label or bar is the only reason for not
  // showing them. It is accepted without an error.
  character->basicInfo = {"2500", "7", "3", "b", "50", "200"};
  scenelookup::ResetForTests();
  engine::LogCapture log;
  data->ResetUserData();
  EXPECT_EQ(Text("Label_gold"), "2,500");
  EXPECT_EQ(Text("Label_cash"), "7");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing scene object"), 0);
}

TEST_F(UserPanelTest, ASceneWithoutAPanelLeavesNothingToFill) {
  engine::DestroyImmediate(panel);
  // Looking again after the panel is gone leaves the reference empty. ResetUserData then returns
  // before it stops the vibration, so the counter stays at 0.
  data->OnLevelWasLoaded(3);
  EXPECT_FALSE(data->Panel_userdata);
  data->ResetUserData();
  EXPECT_EQ(stops, 0);
}

TEST(UserDataMoney, ThousandsAreGroupedAndOtherTextIsKept) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Grouping applies to the whole part, and the text after the first dot is added back: "1234.5"
  // becomes "1,234.5". Of "1234.56.7" only the first two pieces are kept. 99999999999 is above
  // 2147483647, the largest 32-bit integer, and comes back unchanged, as do text with letters and
  // an empty string.
  const Case cases[] = {
      {"1234567", "1,234,567"},
      {"0", "0"},
      {"1,234", "1,234"},
      {"1234.5", "1,234.5"},
      {"1234.56.7", "1,234.56"},
      {"-1500", "-1,500"},
      {"99999999999", "99999999999"},
      {"12ab", "12ab"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UserData::LetMoneyTYPE(c.in), c.out) << c.in;
}

TEST(UtilityHelpers, PlatformCodes) {
  using engine::RuntimePlatform;
  struct Case {
    RuntimePlatform platform;
    eRUNPLATFORM code;
  };
  // The x86 and x64 store players share one code and the ARM player counts as the phone. A
  // platform without a code of its own, such as Linux, gives None.
  const Case cases[] = {
      {RuntimePlatform::OSXPlayer, eRUNPLATFORM::MacEditor},
      {RuntimePlatform::WindowsPlayer, eRUNPLATFORM::WindowEditor},
      {RuntimePlatform::IPhonePlayer, eRUNPLATFORM::iOS},
      {RuntimePlatform::Android, eRUNPLATFORM::Android},
      {RuntimePlatform::WSAPlayerX86, eRUNPLATFORM::WSAStore},
      {RuntimePlatform::WSAPlayerX64, eRUNPLATFORM::WSAStore},
      {RuntimePlatform::WSAPlayerARM, eRUNPLATFORM::WSAPhone},
      {RuntimePlatform::LinuxPlayer, eRUNPLATFORM::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utility::GetPlatform(c.platform), c.code) << static_cast<int>(c.platform);
  EXPECT_EQ(Utility::GetPlatform(), eRUNPLATFORM::None);  // this desktop
}

TEST(UtilityHelpers, VersionTrimAndReplace) {
  auto device = std::make_shared<engine::FakeDevice>();
  device->appVersion = "1.0.1.8_split_full";
  engine::Services::SetDevice(device);
  EXPECT_EQ(Utility::GetVersionWithTrim(false, false), "1.0.1.8_split_full");
  EXPECT_EQ(Utility::GetVersionWithTrim(true, false), "1.0.1.8");
  EXPECT_EQ(Utility::GetVersionWithTrim(true, true), "1018");
  // This test has no fixture to clean up after it, so it removes the fake device itself.
  engine::Services::Reset();

  std::string text = "a-b--c";
  // The replacement contains the text searched for. The search must go on behind what it inserted,
  // or it would find the same hyphen for ever; the three hyphens give three replacements.
  Utility::ReplaceString(text, "-", "+-");
  EXPECT_EQ(text, "a+-b+-+-c");
  // An empty search text would match everywhere, so it leaves the string unchanged.
  Utility::ReplaceString(text, "", "x");
  EXPECT_EQ(text, "a+-b+-+-c");
  Utility::ReplaceString(text, '-', '_');
  EXPECT_EQ(text, "a+_b+_+_c");
}

TEST(UtilityHelpers, PictureAddressNamesOnlyTheGivenParts) {
  // A part without a value is left out completely: with no width, only the height of 50 appears.
  // The redirect part is present in all three addresses and comes last.
  EXPECT_EQ(Util::GetPictureURL("42", std::nullopt, 50), "/42/picture?g&height=50&redirect=false");
  EXPECT_EQ(Util::GetPictureURL("7", 30, 40, "square"),
            "/7/picture?g&width=30&height=40&type=square&redirect=false");
  EXPECT_EQ(Util::GetPictureURL("7"), "/7/picture?g&redirect=false");
}

}  // namespace
