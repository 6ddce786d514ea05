/*
 * Feeds the handlers JSON answers with the player's basic info and checks what reaches the
 * character record, the shared state and the scene. The char_info block comes either alone,
 * through RecvBasicInfoOK, or with the stat, supply and equipment blocks, through
 * RecvIngameCommends. The builders make a complete, valid answer, and a test drops or spoils one
 * part of it or sets flags before sending. Which screens are refreshed depends on the asking scene
 * kept in SendScene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "character/FishingSceneFixture.h"
#include "character/KitFixture.h"
#include "character/basic/BasicInfoReplies.h"
#include "character/stats/StatBlock.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/ICharacterFacts.h"
#include "platform/Log.h"
#include "support/fakes/FakeProgress.h"

namespace chartest {
namespace {

using nlohmann::json;

// The kit fixture's block builders.
struct KitBlocks : KitTest {
  using KitTest::EquipBlock;
  using KitTest::SupplyBlock;
};

// Adds the progress fake, which the base scene does not install, because the answers refresh the
// quest icon through it.
class BasicInfo : public FishingSceneTest {
 protected:
  void SetUp() override {
    FishingSceneTest::SetUp();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
  }
  // The values are text even where they are numbers. Tests vary sex and gold, so that a refused
  // answer can be told from the one applied before it.
  static json CharInfo(const std::string& sex = "M", const std::string& gold = "1234567") {
    return {{"exp", "40"},       {"max_exp", "100"}, {"sex", sex},     {"lvl", "7"},
            {"char_id", "hero"}, {"gold", gold},     {"cash", "2500"}, {"active_yn", "Y"}};
  }
  static json Answer(const json& charInfo = CharInfo()) {
    return {{"res_id", "basic_info_ok"}, {"char_info", charInfo}};
  }
  // Each block sits one level down, in a wrapper of its own: supply_info holds supply_info, and
  // basic_info holds char_info.
  static json Combined(const json& charInfo = CharInfo()) {
    json stat = json::object();
    // The keys are taken from StatKeys, so the block stays complete when the list of stats
    // changes. Each value is "3", which the tests look for to see that the stats arrived.
    for (const StatKey& k : StatKeys()) stat[std::string(k.key)] = "3";
    return {
        {"stat_info", {{"stat_info", stat}}},
        {"supply_info", {{"supply_info", KitBlocks::SupplyBlock({{"line_id", "L1"}, {"line_qty", "-1"}})}}},
        {"equip_info", {{"equip_info", KitBlocks::EquipBlock()}}},
        {"basic_info", {{"char_info", charInfo}}}};
  }
  // Needs the component that SetUp puts on "SceneManager"; the result of Find is used without a
  // check.
  CharacterInfoEx& Info() { return *CharacterInfoEx::Find(); }
  testenv::FakeProgress* progress = nullptr;
};

TEST_F(BasicInfo, KeepsMoneyFormattedAndTheRawValuesApart) {
  RecvBasicInfoOK(Answer());
  SharedObject2* so = SharedObject2::GetInstance();
  // The record holds money with separators, ready to show, while the shared state keeps the plain
  // digits for the same amounts.
  EXPECT_EQ(Info().gold, "1,234,567");
  EXPECT_EQ(Info().cash, "2,500");
  EXPECT_EQ(so->g_CurrGoldValue, "1234567");
  EXPECT_EQ(so->g_CurrCashValue, "2500");
  EXPECT_EQ(so->CharacterGender, "M");
  const CharacterBasicInfo basic = Subsystems::Get<ICharacterFacts>().BasicInfo();
  EXPECT_EQ(basic.gold, "1,234,567");
  EXPECT_EQ(basic.lvl, "7");
  EXPECT_EQ(basic.char_id, "hero");
  EXPECT_EQ(basic.exp, "40");
  EXPECT_EQ(basic.m_MaxExp, "100");
}

TEST_F(BasicInfo, ABlockMissingAValueAppliesNothing) {
  RecvBasicInfoOK(Answer());
  // Sex and gold both differ from the first answer, so any partial update would be seen in the
  // checks below.
  json partial = CharInfo("F", "99");
  partial.erase("cash");
  engine::LogCapture log;
  RecvBasicInfoOK(Answer(partial));
  // The other handler gets a block with a sex and nothing else, and must refuse it too. Each of
  // the two refusals gives one warning.
  RecvBasicInfoCommendOK(json{{"sex", "F"}});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "nothing applied"), 2);
  EXPECT_EQ(Info().gold, "1,234,567");
  EXPECT_EQ(SharedObject2::GetInstance()->CharacterGender, "M");
  EXPECT_EQ(SharedObject2::GetInstance()->g_CurrGoldValue, "1234567");
}

// Money becomes state only as a non-negative whole number; any other member of a wrong kind or
// size refuses the record as well, through both answers that carry it.
TEST_F(BasicInfo, MalformedMembersRefuseTheRecordWithAWarning) {
  struct Case {
    const char* name;
    const char* key;
    json value;
  };
  // The 19-digit gold would still fit a signed 64-bit integer, so it is refused for its size and
  // not for an overflow. The last two rows spoil members that are not money, showing that the
  // whole record depends on every one of them.
  const Case cases[] = {
      {"negative gold", "gold", "-1"},
      {"empty gold", "gold", ""},
      {"fractional gold", "gold", "1.5"},
      {"fractional cash as a number", "cash", 2.5},
      {"gold with a separator", "gold", "1,000"},
      {"gold of 19 digits", "gold", "1234567890123456789"},
      {"gold as a list", "gold", json::array({1})},
      {"cash as null", "cash", nullptr},
      {"cash as a block", "cash", json{{"v", "1"}}},
      {"a name of 100 KiB", "char_id", std::string(100 * 1024, 'n')},
      {"a level as a block", "lvl", json::object()},
  };
  // A good answer first, so that each refused one has known values it must leave alone.
  RecvBasicInfoOK(Answer());
  SharedObject2* so = SharedObject2::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json charInfo = CharInfo("F", "99");
    charInfo[c.key] = c.value;
    engine::LogCapture log;
    RecvBasicInfoOK(Answer(charInfo));
    RecvIngameCommends(Combined(charInfo), eScene::SCENE_IN_GAME);
    // The warning names the faulty member, and it comes twice: once for the answer on its own and
    // once for the combined one.
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, std::string("basic info \"char_info\": \"") + c.key + "\""), 2);
    EXPECT_EQ(Info().gold, "1,234,567");
    EXPECT_EQ(Info().cash, "2,500");
    EXPECT_EQ(Info().char_id, "hero");
    EXPECT_EQ(so->g_CurrGoldValue, "1234567");
    EXPECT_EQ(so->CharacterGender, "M");
  }
}

TEST_F(BasicInfo, NumbersAreTakenAsTheirTextAfterCharacterCreation) {
  const json numeric = {{"exp", 40},         {"max_exp", 100},  {"sex", "F"},   {"lvl", 7},
                        {"char_id", "hero"}, {"gold", 1234567}, {"cash", 2500}, {"active_yn", "Y"}};
  // The screen that asked must be set before the answer arrives; for character creation the client
  // then goes on to the main scene.
  SharedObject2::GetInstance()->SendScene = eScene::SCENE_CHAR_CREATE;
  RecvBasicInfoOK(Answer(numeric));
  // Gold sent as a number ends up just like gold sent as text: formatted in the record and as
  // plain digits in the shared state.
  EXPECT_EQ(Info().gold, "1,234,567");
  EXPECT_EQ(Info().lvl, "7");
  EXPECT_EQ(SharedObject2::GetInstance()->g_CurrGoldValue, "1234567");
  EXPECT_EQ(moves, std::vector<bool>{true});
  EXPECT_EQ(SharedObject2::GetInstance()->NextScene, "Scene_main");
}

TEST_F(BasicInfo, BranchesByTheAskingScreen) {
  struct Case {
    eScene scene;
    bool luckPanel, questIcon, moved;
  };
  // The lucky machine refreshes only its own panel and leaves the money refresh flag down. The
  // other two screens refresh the quest icon and raise that flag, and only character creation
  // changes the scene.
  for (const Case c :
       {Case{eScene::SCENE_LUCK, true, false, false}, Case{eScene::SCENE_CHAR_CREATE, false, true, true},
        Case{eScene::SCENE_DEFAULT, false, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.scene));
    TearDown();
    SetUp();
    engine::GameObject::Create("LuckData");
    engine::GameObject::Create("Panel_userdata");
    SharedObject2* so = SharedObject2::GetInstance();
    so->g_SuperRaidGuideAppear = so->g_RaidAlarmFlage = true;
    bool luck = false, quest = false;
    shop->setUserInfoData = [&] { luck = true; };
    progress->setQuestIcon = [&] { quest = true; };
    so->SendScene = c.scene;
    RecvBasicInfoOK(Answer());
    // The record is filled for every screen in the table; the branches differ only in what is
    // refreshed afterwards.
    EXPECT_EQ(Info().gold, "1,234,567");
    EXPECT_EQ(luck, c.luckPanel);
    EXPECT_EQ(quest, c.questIcon);
    EXPECT_EQ(so->g_MainInfoIngameDone, c.questIcon);
    EXPECT_EQ(so->g_ReflashMoney, !c.luckPanel);
    EXPECT_EQ(so->g_SuperRaidGuideAppear, c.luckPanel);  // the guide is not shown for the lucky machine
    EXPECT_EQ(moves, c.moved ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(so->NextScene, c.moved ? "Scene_main" : "");
  }
}

TEST_F(BasicInfo, TheResultScreenTakesTheNewExperienceAfterALanding) {
  int filled = 0;
  fight->showResultExp = [&] { ++filled; };
  RecvBasicInfoOK(Answer());
  // Raised between the first and the second answer. Three answers arrive in all, and together they
  // call the result screen once.
  SharedObject2::GetInstance()->g_FishLanding = true;
  RecvBasicInfoOK(Answer());
  RecvIngameCommends(Combined(), eScene::SCENE_IN_GAME);
  EXPECT_EQ(filled, 1);
  // With the fishing scene inactive a further answer adds no call; the count runs on from above,
  // so 1 means nothing new.
  ingame->SetActive(false);
  RecvBasicInfoOK(Answer());
  EXPECT_EQ(filled, 1);
}

TEST_F(BasicInfo, ShowsTheModelOfThePlayersGender) {
  struct Case {
    const char* sex;
    bool maleBefore, femaleBefore, maleAfter, femaleAfter;
  };
  // The first two rows start with both models in view, and the wrong one must go. The last two
  // start with the right one alone, which must stay as it is.
  for (const Case c : {Case{"M", true, true, true, false}, Case{"F", true, true, false, true},
                       Case{"M", true, false, true, false}, Case{"F", false, true, false, true}}) {
    SCOPED_TRACE(c.sex);
    TearDown();
    SetUp();
    engine::GameObject* male = engine::GameObject::Create("Male");
    engine::GameObject* female = engine::GameObject::Create("Female");
    male->SetActive(c.maleBefore);
    female->SetActive(c.femaleBefore);
    RecvBasicInfoOK(Answer(CharInfo(c.sex)));
    EXPECT_EQ(male->activeSelf(), c.maleAfter);
    EXPECT_EQ(female->activeSelf(), c.femaleAfter);
  }
}

TEST_F(BasicInfo, TheSuperRaidGuideShowsOnce) {
  engine::GameObject* box = engine::GameObject::Create("Tutorial_TextBox");
  engine::GameObject* camera = engine::GameObject::Create("Camera", box);
  camera->SetActive(false);
  engine::GameObject* chars = engine::GameObject::Create(
      "Panel_char", engine::GameObject::Create("TutorialTip", engine::GameObject::Create("Anchor", camera)));
  engine::GameObject* chunhyang = engine::GameObject::Create("Sprite_Chunhyang", chars);
  engine::GameObject* laban = engine::GameObject::Create("Sprite_Laban", chars);
  // The other speaker is on show at first, so the test sees the answer swap the two sprites.
  laban->SetActive(false);
  engine::GameObject* tutorial = engine::GameObject::Create("Tutorial");
  engine::GameObject* alarm = engine::GameObject::Create(
      "popup_alarm", engine::GameObject::Create("Anchor", engine::GameObject::Create("Camera", tutorial)));
  SharedObject2* so = SharedObject2::GetInstance();
  so->g_SuperRaidGuideAppear = true;
  // The raid alarm is pending as well, and its popup must be gone once the guide is shown.
  so->g_RaidAlarmFlage = true;
  RecvBasicInfoOK(Answer());
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_FALSE(chunhyang->activeSelf());
  EXPECT_TRUE(laban->activeSelf());
  EXPECT_FALSE(alarm->activeSelf());
  EXPECT_FALSE(so->g_SuperRaidGuideAppear);

  // Hidden by hand, so a second guide would show up as an active camera. The flag was used up by
  // the first answer, and nothing appears.
  camera->SetActive(false);
  RecvBasicInfoOK(Answer());
  EXPECT_FALSE(camera->activeSelf());
}

TEST_F(BasicInfo, TheCombinedAnswerAppliesItsBlocksInOrderForTheFishingScene) {
  bool kitFirst = false;
  // The quest icon is refreshed by the basic-info part, so this hook sees the state at that
  // moment. The stats, the supply and the equipment must already be in place by then.
  progress->setQuestIcon = [&] {
    kitFirst = CCharacterStatusInfo::Total.Atk == "3" && FishingSupplyInfo::m_LineID == "L1" &&
               equipSelectInfo::mRodID == "rod_id";
  };
  // The money labels hang beside the casting panel, under the same anchor.
  engine::GameObject* labels = engine::GameObject::Create("Panel_userdata", panel->parent());
  engine::GameObject::Create("Label_gold", labels)->AddComponent<engine::UILabel>();
  engine::GameObject::Create("Label_cash", labels)->AddComponent<engine::UILabel>();
  // A stale value that would lead to the main scene. The scene passed to RecvIngameCommends
  // replaces it before the basic info is handled, so no move is recorded.
  SharedObject2::GetInstance()->SendScene = eScene::SCENE_CHAR_CREATE;
  RecvIngameCommends(Combined(), eScene::SCENE_IN_GAME);
  EXPECT_TRUE(kitFirst);
  EXPECT_EQ(SharedObject2::GetInstance()->SendScene, eScene::SCENE_IN_GAME);
  EXPECT_TRUE(moves.empty());
  EXPECT_TRUE(SharedObject2::GetInstance()->g_MainInfoIngameDone);
  EXPECT_EQ(labels->Child("Label_gold")->GetComponent<engine::UILabel>()->text, "1,234,567");
  EXPECT_EQ(labels->Child("Label_cash")->GetComponent<engine::UILabel>()->text, "2,500");
}

TEST_F(BasicInfo, ACombinedAnswerMissingABlockSkipsOnlyThatBlock) {
  json res = Combined(CharInfo("F"));
  res.erase("supply_info");
  engine::LogCapture log;
  RecvIngameCommends(res, eScene::SCENE_IN_GAME);
  // The one warning gives the path of the missing block, and the blocks before and after it are
  // still applied.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "supply_info/supply_info"), 1);
  EXPECT_EQ(CCharacterStatusInfo::Total.Atk, "3");
  EXPECT_EQ(SharedObject2::GetInstance()->CharacterGender, "F");
}

TEST_F(BasicInfo, ACombinedAnswerWithoutItsStatBlockAppliesNothing) {
  for (const bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "broken stat block" : "no stat block");
    json res = Combined(CharInfo("F"));
    if (broken) {
      // One missing key is enough to break the stat block.
      res["stat_info"]["stat_info"].erase("attack");
    } else {
      res.erase("stat_info");
    }
    // Taken before the answer: without a usable stat block even the asking scene must stay
    // unchanged.
    const std::string sendScene = std::to_string(static_cast<int>(SharedObject2::GetInstance()->SendScene));
    try {
      RecvIngameCommends(res, eScene::SCENE_IN_GAME);
    } catch (const std::exception&) {
      // An exception is accepted only for the broken block. When the block is absent altogether,
      // the handler has to return normally.
      EXPECT_TRUE(broken);  // the dispatcher ends the answer there
    }
    // Both rounds share one fixture without a reset, so the first must also leave nothing behind
    // for the second.
    EXPECT_EQ(SharedObject2::GetInstance()->CharacterGender, "");
    EXPECT_NE(FishingSupplyInfo::m_LineID, "L1");
    EXPECT_NE(equipSelectInfo::mRodID, "rod_id");
    EXPECT_EQ(std::to_string(static_cast<int>(SharedObject2::GetInstance()->SendScene)), sendScene);
  }
}

TEST_F(BasicInfo, TheCastingGuideFollowsTheTutorialStepAfterACombinedAnswer) {
  engine::GameObject* guide = engine::GameObject::Create(
      "guide_casting1",
      engine::GameObject::Create(
          "Anchor", engine::GameObject::Create("Camera", engine::GameObject::Create("Tutorial"))));
  SharedObject2* so = SharedObject2::GetInstance();
  // With this flag up the step decides: "2" shows the guide and "3" hides it. The third row goes
  // back to "2" to show that a hidden guide is brought back.
  so->g_TuturialStopFlage = true;
  for (const auto& [step, shown] :
       std::vector<std::pair<std::string, bool>>{{"2", true}, {"3", false}, {"2", true}}) {
    so->g_TutorialNum = step;
    RecvIngameCommends(Combined(), eScene::SCENE_IN_GAME);
    EXPECT_EQ(guide->activeSelf(), shown) << step;
  }
  // With the flag down, step "3" no longer hides the guide, which the last row left in view.
  so->g_TuturialStopFlage = false;
  so->g_TutorialNum = "3";
  RecvIngameCommends(Combined(), eScene::SCENE_IN_GAME);
  EXPECT_TRUE(guide->activeSelf());
}

}  // namespace
}  // namespace chartest
