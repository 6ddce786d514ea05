/*
 * Checks how a level-up is drawn and when the level and stage popups open. The level is read as
 * text from the character info, drawn with either one digit sprite or a pair, and depends on the
 * caller: a landing shows it as stored, a reward shows one more. Popups that must wait are put
 * into the shared popup list, which a queue button later works through. The last test runs server
 * answers through the packet handlers to cover these routes together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/Subsystems.h"
#include "core/popups/PopupListControl.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/LoopSounds.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

using engine::GameObject;

namespace {

const std::string kIcons = "Popup_LevUp/Camera/Anchor/popup_LvUp/Panel_Icon/";
const std::string kOne = kIcons + "Sprite (Event_level_font_1Mat)";
const std::string kTens = kIcons + "Sprite (Event_level_font_2Mat)";
const std::string kUnits = kIcons + "Sprite (Event_level_font_3Mat)";
const std::string kStageName = "Popup_NewStage/Camera/Anchor/popup_NewStage/text_StageName";

// The whole client on its persistent scene, with a sound manager whose sources can be read.
class RewardPopupsTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // The scene's own manager is removed at once, not at the end of the frame, so that the
    // replacement is the only one when the popup code looks for a sound manager.
    engine::DestroyImmediate(SoundScript::Find()->gameObject());
    loops = testenv::MakeLoopSounds();
    engine::DontDestroyOnLoad(loops->gameObject());
    info = GameObject::Find("SceneManager")->GetOrAddComponent<CharacterInfoEx>();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static IRewards& Rewards() { return Subsystems::Get<IRewards>(); }
  static std::string Art(const std::string& path) {
    GameObject* o = testenv::At(path);
    auto* sprite = o ? o->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }
  /// The shown digit sprites as "one:<art>" or "tens:<art> units:<art>".
  static std::string Shown() {
    std::string out;
    // The sprites are visited in a fixed order and hidden ones are skipped, so the result can be
    // compared as one string. The common prefix is cut off: art "Event_level_font_9" on the single
    // sprite gives "one:9".
    for (auto [name, path] : {std::pair{"one", kOne}, {"tens", kTens}, {"units", kUnits}}) {
      if (!testenv::ShownSelf(path)) continue;
      out += (out.empty() ? "" : " ") + std::string(name) + ":" +
             Art(path).substr(std::string("Event_level_font_").size());
    }
    return out;
  }
  // Gives null when the sound object is not there, so a test should assert the result before using
  // it.
  engine::AudioSource* LevelUpSound() {
    return loops->_27.get() ? loops->_27.get()->GetComponent<engine::AudioSource>() : nullptr;
  }

  SoundScript* loops = nullptr;
  CharacterInfoEx* info = nullptr;
};

TEST_F(RewardPopupsTest, TheLevelIsDrawnInDigitSprites) {
  struct Case {
    const char* lvl;
    bool landing;
    const char* shown;
    const char* stored;
  };
  // With landing set, 14 is drawn as 14; without it the same 14 is drawn as 15 while the stored
  // level stays 14. An 8 therefore becomes a 9 and still uses the single sprite. "07" shows that
  // the level is parsed and written back as "7".
  const std::vector<Case> cases = {
      {"9", true, "one:9", "9"},
      {"8", false, "one:9", "8"},
      {"10", true, "tens:1 units:0", "10"},
      {"14", true, "tens:1 units:4", "14"},
      {"14", false, "tens:1 units:5", "14"},
      {"99", true, "tens:9 units:9", "99"},
      {"07", true, "one:7", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lvl) + (c.landing ? " landing" : " reward"));
    // What an earlier popup left shown is hidden first.
    for (const std::string& path : {kOne, kTens, kUnits}) testenv::At(path)->SetActive(true);
    testenv::At("Popup_LevUp/Camera")->SetActive(false);
    info->lvl = c.lvl;
    so().levelUp = true;
    Rewards().ShowLevelPopUp(c.landing);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(info->lvl, engine::OptString(c.stored));
    EXPECT_TRUE(testenv::ShownSelf("Popup_LevUp/Camera"));
    EXPECT_TRUE(testenv::ShownSelf("Popup_LevUp/Camera/Anchor/popup_LvUp"));
    EXPECT_FALSE(so().levelUp);
  }
  ASSERT_NE(LevelUpSound(), nullptr);
  EXPECT_TRUE(LevelUpSound()->isPlaying());
  EXPECT_FALSE(LevelUpSound()->loop);
}

TEST_F(RewardPopupsTest, ALevelThatIsNoNumberOpensNothing) {
  info->lvl = "ten";
  so().levelUp = true;
  engine::LogCapture log;
  Rewards().ShowLevelPopUp(true);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"ten\""), 1);
  EXPECT_FALSE(testenv::ShownSelf("Popup_LevUp/Camera"));
  // The flag survives a failed parse, whereas a popup that does open clears it.
  EXPECT_TRUE(so().levelUp);
  EXPECT_FALSE(LevelUpSound()->isPlaying());
}

TEST_F(RewardPopupsTest, LevelsOfThreeDigitsShowTheirLastTwo) {
  info->lvl = "104";
  engine::LogCapture log;
  Rewards().ShowLevelPopUp(true);
  // 104 leaves 4 after the hundreds are dropped and is drawn as a single digit without a leading
  // zero; 112 leaves 12 and uses the pair.
  EXPECT_EQ(Shown(), "one:4");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "level 104"), 1);
  info->lvl = "112";
  Rewards().ShowLevelPopUp(true);
  EXPECT_EQ(Shown(), "tens:1 units:2");
}

TEST_F(RewardPopupsTest, OddLevelsFromThreeToThirtyOneQueueTheirStage) {
  // The range runs past both ends, so 2 and 33 prove the limits. Each odd level moves the text
  // number on by one: level 3 uses text 68, level 5 uses 69 and level 31 uses 82.
  for (int lv = 2; lv <= 33; ++lv) {
    SCOPED_TRACE(lv);
    so().m_PopupList.clear();
    auto* label = testenv::At(kStageName)->GetComponent<engine::UILabel>();
    label->text = "before";
    Rewards().NewStagePopup(lv);
    const bool opens = lv >= 3 && lv <= 31 && lv % 2 == 1;
    EXPECT_EQ(so().m_PopupList, opens ? std::vector<std::string>{"StageOpen"} : std::vector<std::string>{});
    EXPECT_EQ(label->text, opens ? CConvertKorean::GetText(std::to_string(68 + (lv - 3) / 2)) : "before");
    // The call only queues the popup and prepares its label; showing it is left to the queue.
    EXPECT_FALSE(testenv::ShownSelf("Popup_NewStage/Camera"));
  }
  EXPECT_FALSE(CConvertKorean::GetText("82").empty());
}

TEST_F(RewardPopupsTest, TheCallersOpenItAsTheirAnswersSay) {
  auto* analyzer = GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
  info->lvl = "4";
  // The quest reward outside a catch: at once, one level up.
  so().g_FishLanding = false;
  ASSERT_TRUE(
      testenv::CallRowHandler(*analyzer, "quest_complete_ok", {{"lvl_up", "Y"}, {"prod_lvl_up", "N"}}));
  EXPECT_EQ(Shown(), "one:5");
  EXPECT_FALSE(so().levelUp);

  // Over a catch result: queued, and the queue's button opens it with the level as it stands.
  testenv::At("Popup_LevUp/Camera")->SetActive(false);
  so().g_FishLanding = true;
  ASSERT_TRUE(
      testenv::CallRowHandler(*analyzer, "quest_complete_ok", {{"lvl_up", "Y"}, {"prod_lvl_up", "N"}}));
  EXPECT_FALSE(testenv::ShownSelf("Popup_LevUp/Camera"));
  EXPECT_TRUE(so().levelUp);
  ASSERT_EQ(so().m_PopupList, std::vector<std::string>{"LevUpPopUp"});
  // Changed between queueing and opening to show that the level is read when the popup opens: the
  // 4 stored at queueing time is not what appears, and no extra level is added to the 5.
  info->lvl = "5";
  auto* queue = GameObject::Create("PopupQueue")->AddComponent<PopupListControl>();
  queue->_current_time = -1;  // the click's debounce is behind it
  queue->OnClick();
  EXPECT_EQ(Shown(), "one:5");
  EXPECT_TRUE(so().m_PopupList.empty());

  // The collection reward, in a catch or not: at once, one level up.
  testenv::At("Popup_LevUp/Camera")->SetActive(false);
  ASSERT_TRUE(
      testenv::CallRowHandler(*analyzer, "collection_reward_ok", {{"lvl_up", "Y"}, {"prod_lvl_up", "N"}}));
  // The stored level is still 5, so the reward draws 6. g_FishLanding also remains true from the
  // step before, which shows that this answer does not wait in the queue during a catch.
  EXPECT_EQ(Shown(), "one:6");
  EXPECT_TRUE(so().m_PopupList.empty());
}

}  // namespace
