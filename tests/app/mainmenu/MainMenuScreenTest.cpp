/*
 * These tests load the main menu and aquarium scenes and check the menu's start, its buttons, the
 * loading curtain, the top bar and the return button. Most of them prepare session, character or
 * language values first, enter the scene so that its start picks them up, then click or call a
 * component and read labels, sprites and active flags back by path. Outgoing effects are caught by
 * a fake device and by callbacks on the progress object. The return button is covered twice: its
 * destination table alone, without a scene, and the real button in the aquarium.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSaver.h"
#include "app/SceneFixture.h"
#include "app/mainmenu/MainMenu.h"
#include "app/mainmenu/MainMenuInvoke.h"
#include "app/mainmenu/TopUI.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace apptest {
namespace {

// Both prefixes end in a slash, so an object name can be appended directly.
const std::string kOther = "UI/Camera/Anchor/Panel_OtherBtn/";
const std::string kBar = "UI/Camera/Anchor/Panel_userdata/";

/// The main menu's own screen: its start, its buttons, the top bar and the return button.
class MainMenuScreenTest : public SceneTest {
 protected:
  // Each test gets a new fake device, so the list of opened addresses holds only what that test
  // caused.
  void SetUp() override {
    SceneTest::SetUp();
    device = std::make_shared<engine::FakeDevice>();
    engine::Services::SetDevice(device);
  }
  static std::string LabelText(const std::string& path) {
    GameObject* o = Obj(path);
    auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text : "<none>";
  }
  static std::string SpriteName(const std::string& path) {
    GameObject* o = Obj(path);
    auto* sprite = o ? o->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<none>";
  }
  /// A click in the next frame, past the half-second debounce of the last one.
  void Click(const std::string& path) {
    engine::Runtime::Get().StepSeconds(0.6);
    GameObject* o = Obj(path);
    ASSERT_NE(o, nullptr) << path;
    engine::Input::Click(o);
    Step();
  }
  std::shared_ptr<engine::FakeDevice> device;
};

TEST_F(MainMenuScreenTest, TheStartMakesTheCharacterShowsTutorialThreeAndHidesFreeCharge) {
  // These session values have to be in place before the move, because the menu reads them while it
  // starts.
  Session().g_TutorialNum = "3";
  Session().g_AppleReqYN = "Y";
  Session().g_RaidGoBtn = true;
  std::vector<std::string> texts;
  // Records which text was asked for and which label it was meant for, without drawing it.
  // Tutorial number "3" is expected to arrive here as index "48" for Label_tip.
  progress->showTutorial = [&](const std::string& index, GameObject& label) {
    texts.push_back(index + " in " + label.name());
  };
  std::vector<std::string> raidLists;
  progress->setRaidListInMenu = [&](GameObject& button) { raidLists.push_back(button.Path()); };
  ASSERT_TRUE(MoveTo("Scene_main"));

  EXPECT_EQ(character->newMyCharacterCalls, 1);
  EXPECT_TRUE(Shown("Tutorial_TextBox/Camera"));
  EXPECT_EQ(texts, std::vector<std::string>{"48 in Label_tip"});
  EXPECT_FALSE(Obj(kOther + "Button_FreeCharge")->activeSelf());
  // Back from a raid joined from the menu: its list opens again, once.
  EXPECT_EQ(raidLists, std::vector<std::string>{"/UI/Camera/Anchor/Panel_mainbutton/ButtonSuperRaid"});
  // The flag is used up by the start, so a later visit to the menu would not open the raid list
  // again.
  EXPECT_FALSE(Session().g_RaidGoBtn);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Shown("UI/Camera/Cloude/cloude0" + std::to_string(i)));
}

TEST_F(MainMenuScreenTest, TheLoadingCurtainLiftsLoadingTimeAfterTheFakeLoadingEnds) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  MainMenu& menu = *Obj("UI")->GetComponent<MainMenu>();
  EXPECT_FLOAT_EQ(menu.m_LoadingStaticTime, 1.5f);
  // The curtain as a scene load with the loading screen leaves it.
  menu.m_SceneLoadDone = true;
  menu.m_LoadingTime = 0;
  Show("WaitLoading/Camera");
  Session().showwaitloadingback = true;
  Session().g_FakeLoadingFlag = true;
  // Three seconds is twice the curtain's waiting time of 1.5 s. The curtain still being up shows
  // that time spent in the fake loading does not count.
  engine::Runtime::Get().StepSeconds(3.0);
  EXPECT_TRUE(Shown("WaitLoading/Camera"));

  Session().g_FakeLoadingFlag = false;
  // Counting begins once the flag is off: after 1.4 s the curtain must still hang, and a further
  // 0.2 s makes 1.6 s, past the 1.5 s limit.
  engine::Runtime::Get().StepSeconds(1.4);
  EXPECT_TRUE(Shown("WaitLoading/Camera"));
  EXPECT_TRUE(Session().showwaitloadingback);
  engine::Runtime::Get().StepSeconds(0.2);
  EXPECT_FALSE(Shown("WaitLoading/Camera"));
  EXPECT_FALSE(Session().showwaitloadingback);
  // Both the done flag and the timer return to their starting values, so the next load begins
  // counting from zero.
  EXPECT_FALSE(menu.m_SceneLoadDone);
  EXPECT_EQ(menu.m_LoadingTime, 0.0f);
}

TEST_F(MainMenuScreenTest, OnlyTheKoreanMenuHasTheForumAndScreenshotButtons) {
  struct Case {
    LOCAL_LANGUAGE language;
    bool shown;
  };
  for (const Case& c : {Case{LOCAL_LANGUAGE::KR, true}, Case{LOCAL_LANGUAGE::EN, false},
                        Case{LOCAL_LANGUAGE::JP, false}, Case{LOCAL_LANGUAGE::DEFAULT, false}}) {
    SCOPED_TRACE(EnumName(c.language));
    // The language is set before entering, and each round ends in the title so that the next one
    // starts the menu anew and decides again which buttons to show.
    GameSaver::localLanguage(c.language);
    ASSERT_TRUE(MoveTo("Scene_main"));
    EXPECT_EQ(Shown(kOther + "Button_Naver"), c.shown);
    EXPECT_EQ(Shown(kOther + "Button_ScreenShot"), c.shown);
    // This button appears in every language tried, which shows that only the other two depend on
    // it.
    EXPECT_TRUE(Shown(kOther + "Button_FaceBook"));
    ASSERT_TRUE(MoveTo("Scene_Title"));
  }
}

TEST_F(MainMenuScreenTest, TheEventAndForumButtonsOpenTheEventPageWithTheIdEscaped) {
  engine::Settings::Set("mainmenu.event_server", "https://events.test/");
  engine::Settings::Set("mainmenu.social_page", "https://social.test/page");
  // The id holds a space and an ampersand. Escaped they become %20 and %26, giving "a%20b%26c"; a
  // bare ampersand would end the name parameter early.
  character->basicInfo.char_id = "a b&c";
  // The forum button is shown only in the Korean menu, so its click further down needs this
  // language.
  GameSaver::localLanguage(LOCAL_LANGUAGE::KR);
  ASSERT_TRUE(MoveTo("Scene_main"));
  Click("UI/Camera/Anchor/Panel_Top/ButtonRally");
  Click(kOther + "Button_Naver");
  Click(kOther + "Button_FaceBook");
  // The first two buttons open the same address, built from the event server setting, index.html
  // and the escaped id. The social page is opened exactly as it is set.
  EXPECT_EQ(device->openedUrls, (std::vector<std::string>{"https://events.test/index.html?name=a%20b%26c",
                                                          "https://events.test/index.html?name=a%20b%26c",
                                                          "https://social.test/page"}));
}

TEST_F(MainMenuScreenTest, AttendanceAndLanguageButtonsDoTheirOneThing) {
  int attends = 0;
  progress->sendAttendanceInfo = [&] { ++attends; };
  ASSERT_TRUE(MoveTo("Scene_main"));
  Click(kOther + "Button_Attendance");
  EXPECT_EQ(attends, 1);

  // The option panel is opened first, so that the language button has something to close.
  Show("UI/Camera/Anchor/Panel_option");
  Click(kOther + "Button_Language");
  EXPECT_FALSE(Shown("UI/Camera/Anchor/Panel_option"));
  EXPECT_TRUE(Shown("UI/Camera/Anchor/Panel_LanguageSelect"));
}

TEST_F(MainMenuScreenTest, TheScreenshotIsWrittenFramesAfterTheClick) {
  GameSaver::localLanguage(LOCAL_LANGUAGE::KR);
  ASSERT_TRUE(MoveTo("Scene_main"));
  const auto path = engine::Files::PersistentDataPath() / "GLShareImage.png";
  EXPECT_EQ(MainMenu::ScreenShotPath(), path);
  // A known older file makes it visible in which frame the picture is replaced.
  ASSERT_TRUE(engine::Files::WriteAtomic(path, "an older picture"));
  // A small size with unequal sides, so that swapped width and height in the written picture would
  // be noticed.
  engine::Screen::SetResolution(64, 48, false);

  engine::Runtime::Get().StepSeconds(0.6);
  engine::Input::Click(Obj(kOther + "Button_ScreenShot"));
  Step();  // the click; the routine waits for the end of this frame, then one more frame
  EXPECT_EQ(engine::Files::Read(path), std::optional<std::string>("an older picture"));
  Step(2);
  const auto bytes = engine::Files::Read(path);
  ASSERT_TRUE(bytes);
  // A PNG starts with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type, so
  // the width lies at 16 and the height at 20. Both have been read in full after 24 bytes.
  ASSERT_GT(bytes->size(), 24u);
  EXPECT_EQ(bytes->substr(1, 3), "PNG");
  // Width and height of the header chunk, big-endian.
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>((*bytes)[at]) << 24) |
           (static_cast<unsigned char>((*bytes)[at + 1]) << 16) |
           (static_cast<unsigned char>((*bytes)[at + 2]) << 8) | static_cast<unsigned char>((*bytes)[at + 3]);
  };
  EXPECT_EQ(word(16), 64);
  EXPECT_EQ(word(20), 48);
}

TEST_F(MainMenuScreenTest, TheTopBarDrawsTheLevelInOneOrTwoDigits) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  TopUI& bar = *Obj("UI/Camera/Anchor/Panel_userdata")->GetComponent<TopUI>();
  EXPECT_EQ(bar.iLevel, 11);
  struct Case {
    const char* lvl;
    std::vector<bool> shown;  ///< Lv.1, Lv.10_1, Lv.10_2
    std::vector<std::string> sprites;
  };
  // One digit uses the single sprite, while two digits use the pair for tens and units: 47 gives
  // font_level_4 and font_level_7. A level that is not a number hides all three and leaves their
  // sprite names untouched.
  const Case cases[] = {
      {"9", {true, false, false}, {"font_level_9", "", ""}},
      {"10", {false, true, true}, {"", "font_level_1", "font_level_0"}},
      {"47", {false, true, true}, {"", "font_level_4", "font_level_7"}},
      {"x", {false, false, false}, {"", "", ""}},
  };
  const std::vector<std::string> digits = {"Sprite (Lv.1)", "Sprite (Lv.10_1)", "Sprite (Lv.10_2)"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lvl);
    // Clears the names left by the previous round, so only digits drawn for this level can match.
    for (const std::string& d : digits) Obj(kBar + d)->GetComponent<engine::UISprite>()->spriteName.clear();
    character->basicInfo.lvl = c.lvl;
    bar.SetLevelSprite();
    for (std::size_t i = 0; i < digits.size(); ++i) {
      EXPECT_EQ(Obj(kBar + digits[i])->activeSelf(), c.shown[i]) << digits[i];
      EXPECT_EQ(SpriteName(kBar + digits[i]), c.sprites[i]) << digits[i];
    }
  }
  // No level yet: the digits stay as they are.
  character->basicInfo.lvl = "10";
  bar.SetLevelSprite();
  character->basicInfo.lvl = "";
  bar.SetLevelSprite();
  EXPECT_TRUE(Obj(kBar + "Sprite (Lv.10_1)")->activeSelf());
}

TEST_F(MainMenuScreenTest, TheTopBarShowsMoneyIdAndExperienceAndKeepsAnUndefinedShare) {
  character->basicInfo = {.gold = "1,200",
                          .cash = "30",
                          .lvl = "12",
                          .char_id = "fisher",
                          .exp = "50",
                          .m_MaxExp = "200",
                          .ench = "4"};
  ASSERT_TRUE(MoveTo("Scene_main"));
  // The main menu's answers fill the bar; its start does not.
  EXPECT_EQ(LabelText(kBar + "userData/Label_id"), "");
  TopUI& bar = *Obj("UI/Camera/Anchor/Panel_userdata")->GetComponent<TopUI>();
  bar.ResetUserData();
  EXPECT_EQ(LabelText(kBar + "Label_gold"), "1,200");
  EXPECT_EQ(LabelText(kBar + "Label_cash"), "30");
  EXPECT_EQ(LabelText(kBar + "Label_coupon"), "4");
  EXPECT_EQ(LabelText(kBar + "userData/Label_level"), "12");
  EXPECT_EQ(LabelText(kBar + "userData/Label_id"), "fisher");
  // 50 of 200 is a share of 0.25, which the label writes as a percentage with two decimals and the
  // bar takes as a fraction.
  EXPECT_EQ(LabelText(kBar + "Label_exp"), "25.00");
  EXPECT_FLOAT_EQ(Obj(kBar + "Progress Bar")->GetComponent<engine::UIProgressBar>()->value(), 0.25f);

  struct Case {
    const char* exp;
    const char* maxExp;
  };
  // None of these pairs gives a share: the maximum is zero or empty, or the experience is not a
  // number. The label and bar must then keep the 25.00 and 0.25 of the last good refresh.
  for (const Case& c : {Case{"50", "0"}, Case{"50", ""}, Case{"", ""}, Case{"lots", "200"}}) {
    SCOPED_TRACE(std::string(c.exp) + " of " + c.maxExp);
    character->basicInfo.exp = c.exp;
    character->basicInfo.m_MaxExp = c.maxExp;
    // A new capture in each round, so the count of exactly one warning belongs to this refresh
    // alone.
    engine::LogCapture log;
    bar.ResetUserData();
    EXPECT_EQ(LabelText(kBar + "Label_exp"), "25.00");
    EXPECT_FLOAT_EQ(Obj(kBar + "Progress Bar")->GetComponent<engine::UIProgressBar>()->value(), 0.25f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot be shown"), 1);
  }
  // No experience yet against a known maximum is an empty bar.
  character->basicInfo.exp = "";
  character->basicInfo.m_MaxExp = "200";
  bar.ResetUserData();
  EXPECT_EQ(LabelText(kBar + "Label_exp"), "0.00");
}

// Needs no scene, because Destination is a static lookup that gets all its input as arguments and
// returns null when no row fits.
TEST(MainMenuReturnTable, TheFirstMatchingRowDecides) {
  struct Case {
    const char* before;
    const char* current;
    bool triggered;
    const char* next;  ///< null: no move
    bool loading;
    ReturnStep step;
  };
  // The previous scene, the current scene and the trigger together pick the row. From Scene_main
  // into Scene_Aquarium only the trigger differs between two of the cases: with it the way leads
  // back to Scene_main, without it there is no move.
  const Case cases[] = {
      {"Scene_Ingame", "Scene_Aquarium", true, "Scene_Ingame", true, ReturnStep::StopLoopSound4},
      {"Scene_stage", "Scene_Ranking", true, "Scene_stage", false, ReturnStep::ClearBeforeScene},
      {"Scene_Ranking", "Scene_luck", false, "Scene_Ranking", false, ReturnStep::ClearBeforeScene},
      // The previous scene wins over the current one.
      {"Scene_Ingame", "Scene_FriendAquarium", false, "Scene_Ingame", true, ReturnStep::StopLoopSound4},
      {"Scene_main", "Scene_FriendAquarium", true, "Scene_Frdinfo", false, ReturnStep::RestartMusic},
      {"", "Scene_Frdinfo", true, "Scene_Friends", false, ReturnStep::BeforeSceneMainMenu},
      {"Scene_main", "Scene_Aquarium", true, "Scene_main", true, ReturnStep::None},
      {"Scene_main", "Scene_Aquarium", false, nullptr, false, ReturnStep::None},
      {"", "", false, nullptr, false, ReturnStep::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " / " + c.current + (c.triggered ? " / triggered" : ""));
    const MainMenuReturnRow* row = MainMenuInvoke::Destination(c.before, c.current, c.triggered);
    // Skips the remaining checks, which read through the row pointer.
    if (!c.next) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nextScene, c.next);
    EXPECT_EQ(row->loading, c.loading);
    EXPECT_EQ(row->step, c.step);
  }
}

TEST_F(MainMenuScreenTest, TheReturnButtonStaysInAFullAquariumAndOtherwiseLeaves) {
  const std::string exitPanel = "Aquarium_Popup/Camera/Anchor/Panel/Panel_aquafull_exit";
  const std::string button = "UI/Camera/Anchor/ButtonReturn";
  ASSERT_TRUE(MoveTo("Scene_Aquarium"));
  // Stands in as a marker: leaving clears this value, so finding it unchanged later proves that
  // the button did not start to leave.
  Session().SendRankType = "weekly";
  Session().AddToAquaFail = true;
  Session().AddToAquaFailFish = "";
  Click(button);
  // A few extra frames, so that a move begun by mistake would be seen in the scene name.
  Step(5);
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_Aquarium");
  EXPECT_FALSE(Shown(exitPanel));

  // With a fish waiting, the same click now opens the exit panel, filled with the fish's name and
  // cost, and the player still stays in the aquarium.
  Session().AddToAquaFailFish = "fish_7";
  Session().AddToAquaFailFishName = "Carp";
  Session().AddToAquaFailFishCost = "300";
  Click(button);
  Step(5);
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_Aquarium");
  EXPECT_FALSE(Session().IsSceneMove);
  EXPECT_TRUE(Shown(exitPanel));
  EXPECT_EQ(LabelText(exitPanel + "/Label_name"), "Carp");
  EXPECT_EQ(LabelText(exitPanel + "/Label_price"), "300");
  EXPECT_EQ(Session().SendRankType, "weekly");

  // With room again, the button leaves for the main menu through the loading screen.
  Session().AddToAquaFail = false;
  Click(button);
  EXPECT_EQ(Session().SendRankType, "");
  // The destination is already set right after the click, before the move itself has finished.
  EXPECT_EQ(Session().NextScene, "Scene_main");
  EXPECT_TRUE(StepUntilArrived("Scene_main"));
}

}  // namespace
}  // namespace apptest
