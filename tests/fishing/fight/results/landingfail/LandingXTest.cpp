/*
 * Checks the failed-landing screen from its opening to the end of its auto countdown, in the
 * shipped scene. An opening reads the lost catch from the shared state and the fish database and
 * fills in the name, medal, price, buttons, class panels and the reason for the loss. Later frames
 * clear leftovers of the fight, run the countdown and show the guide tip. Many tests first put
 * objects into the opposite state or write a marker text, so that a value left alone can be told
 * from one that was set. LandingOpening covers the opening, LandingReason the popups and auto
 * buttons, and LandingFrames what happens over time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LandingFixture.h"
#include "core/state/GameDataObject.h"
#include "data/fish/FishSizeTable.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/results/landingfail/LandingFailMove.h"
#include "fishing/fight/results/landingfail/Retry.h"
#include "fishing/fight/results/landingfail/RetryCancel.h"
#include "fishing/fight/results/landingfail/RetryObj.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "support/fakes/FakeProgress.h"

namespace landingtest {
namespace {

class LandingOpening : public LandingTest {};

// Both holders carry a LandingX of their own, so references have to be set in the scene twice. A
// missing one is reported here and not as a null object in a later test.
TEST_F(LandingOpening, TheShippedSceneHoldsEveryObjectTheScreenUses) {
  for (const char* holder : {"landing_ani_1", "landing_ani_2"}) {
    SCOPED_TRACE(holder);
    LandingX* s = At(kRoot + holder)->GetComponent<LandingX>();
    ASSERT_NE(s, nullptr);
    for (const LandingX::ObjectRef* ref :
         {&s->FishName, &s->Medal, &s->RetryCash, &s->Cost, &s->Retry, &s->m_FailPopup, &s->m_EenchantPopup,
          &s->m_EluckyPopup, &s->m_EShopPopup, &s->m_ETansionDownPopup, &s->m_ERangePopup,
          &s->m_TimeLimitPopup, &s->m_TansionUpPopup, &s->m_EffectWhite, &s->m_PanelBoss, &s->m_PanelHidden,
          &s->m_PanelMonster, &s->m_PanelRaid, &s->m_MonsterFishHP})
      EXPECT_TRUE(*ref) << "a reference set in the scene is empty";
    EXPECT_NE(s->m_MonsterFishHP->GetComponent<engine::UISlider>(), nullptr);
    EXPECT_NE(s->m_PanelMonster->Child("Label_num"), nullptr);
  }
  // The controller keeps one reference per screen: the first holder for fish and the second for
  // trash.
  EXPECT_EQ(Ingame::Current()->m_FishLandingX.get(), At(kRoot + "landing_ani_1"));
  EXPECT_EQ(Ingame::Current()->m_TrashLandingX.get(), At(kRoot + "landing_ani_2"));
  for (const std::string& path :
       {kMain + "Panel_btn/Button_giveup", kMain + "Panel_btn/Button_Raidgiveup",
        kPopups + "Panel_popup_Nup_tension2", kAuto + "Button_on", kAuto + "Button_off",
        kAuto + "Panel_TopText", kAuto + "Button_RetryCancel", kCount + "Sprite (size_1)",
        kCount + "Sprite (size_5)", kRoot + "UI/effect_white",
        std::string("PanelEffect/Panel_Fish_Type_Text"), std::string("RetryObj"),
        std::string("FriendAquaObj/friend"), std::string("FriendAquaObj/Btn"),
        std::string("Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_Tip/Label_tip"),
        std::string("Tutorial/Camera/Anchor/popup_alarm/range")})
    EXPECT_NE(At(path), nullptr) << path;
  // The buttons carry their handlers.
  EXPECT_NE(At(kMain + "Panel_btn/Button_retry")->GetComponent<Retry>(), nullptr);
  // Both give-up buttons use the same handler type; the tests below decide only which of the two
  // is shown.
  EXPECT_NE(At(kMain + "Panel_btn/Button_giveup")->GetComponent<LandingFailMove>(), nullptr);
  EXPECT_NE(At(kMain + "Panel_btn/Button_Raidgiveup")->GetComponent<LandingFailMove>(), nullptr);
  EXPECT_NE(At(kAuto + "Button_RetryCancel")->GetComponent<RetryCancel>(), nullptr);
  EXPECT_NE(At("RetryObj")->GetComponent<RetryObj>(), nullptr);
  GameObject* fightingCamera = Ingame::Current()->m_FightingCamera.get();
  // Stops the test on a missing camera, since the lines below go through the pointer.
  ASSERT_NE(fightingCamera, nullptr);
  EXPECT_EQ(fightingCamera->name(), "FightingCamera");
  // The first frame of the screen switches these two effects off, so they have to be found under
  // these names.
  EXPECT_NE(fightingCamera->Child("effect_white"), nullptr);
  EXPECT_NE(fightingCamera->Child("effect_tentionalert"), nullptr);
}

TEST_F(LandingOpening, FillsTheScreenAndAsksForTheModel) {
  // Works on a copy and swaps it into the list, which leaves the record object that was loaded
  // unchanged for anyone who still holds it.
  auto record = std::make_shared<cFishInfo>(*XmlDatabase::GetInstance()->GetFishInfo(resulttest::kFishIndex));
  record->m_sFileName = "f101_01_01";
  XmlDatabase::GetInstance()->m_XmlFishInfoList[resulttest::kFishIndex] = record;
  // From here on, things the opening must hide or remove are switched on, among them one reason
  // popup and its second face, so that "00000" below is a real change.
  At("PanelEffect/Panel_Fish_Type_Text")->SetActive(true);
  screen->m_EffectWhite->SetActive(true);
  screen->m_ERangePopup->SetActive(true);
  At(kPopups + "Panel_popup_Nup_tension2")->SetActive(true);
  GameObject* oldModel = GameObject::Create("f_old", screen->gameObject());
  so().bFriendAqua = true;
  so().LastBait = true;
  Open();
  EXPECT_EQ(testenv::LabelText(kMain + "Label_FishName"), "[f6f6f6]Bass[-]");
  EXPECT_EQ(SpriteOf(screen->Medal.get()), "icon_star_two");
  EXPECT_EQ(Text(screen->RetryCash.get()), "30");
  EXPECT_EQ(Text(screen->Cost.get()), "30");
  EXPECT_TRUE(so().m_LandingX);
  EXPECT_FALSE(ShownSelf("PanelEffect/Panel_Fish_Type_Text"));
  EXPECT_FALSE(screen->m_EffectWhite->activeSelf());
  EXPECT_EQ(Reasons(), "00000");
  EXPECT_TRUE(ShownSelf("FriendAquaObj/friend"));
  EXPECT_TRUE(ShownSelf("FriendAquaObj/Btn"));
  // The last bait turns auto fishing on and starts the countdown at 5.
  EXPECT_TRUE(so().currentAuto);
  EXPECT_FALSE(so().LastBait);
  EXPECT_TRUE(so().AutoResultNumberCount);
  // Exact equality holds because no frame has run since Open, so the engine time has not moved.
  EXPECT_EQ(so().AutoResultNumberCountTime, engine::Time::time());
  EXPECT_TRUE(ShownSelf(kAuto + "Panel_Count"));
  EXPECT_EQ(Digits(), "00001");
  // The old model goes at the end of the frame; the new one comes from the loader.
  Step();
  // Zero children also shows that the opening itself adds no model; one arrives only through
  // SetLandingFishX further down.
  EXPECT_EQ(screen->gameObject()->childCount(), 0);
  (void)oldModel;

  // The loader's model: scaled by its size, held by the screen, kept as the fish's landing model.
  FishSizeTable::FishSizelist = {{std::string("0"), std::string("100"), std::string("1"), std::string("3")}};
  // A height of 50 lies halfway between 0 and 100 in the size row, so the scale lies halfway
  // between 1 and 3, which is 2.0.
  so().curFishHeight = 50;
  // The landing model is kept on the current fish, so one has to exist before SetLandingFishX is
  // called.
  GameDataObject::GetInstance()->m_Fish = std::make_shared<cFish>(0);
  GameObject* model = GameObject::Create("f101_01_01");
  Subsystems::Get<IAfterFight>().SetLandingFishX(*model);
  EXPECT_EQ(model->parent(), screen->gameObject());
  EXPECT_FLOAT_EQ(model->transform.localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(model->transform.localScale().z, 2.0f);
  EXPECT_EQ(GameDataObject::GetInstance()->m_Fish->GetLandingFish(), model);
  // The size list is static and would carry the row set above into later tests.
  FishSizeTable::ResetForTests();
}

// The category in the fish record picks the holder: Etc opens the first, Scraps and Bag open the
// second. The opened holder loses its old model while the other keeps its own.
TEST_F(LandingOpening, TheFishingControllerOpensTheScreenThatFitsTheCatch) {
  const struct {
    eFishCategory category;
    const char* opened;
    const char* other;
  } cases[] = {{eFishCategory::eFishCategory_Etc, "landing_ani_1", "landing_ani_2"},
               {eFishCategory::eFishCategory_Scraps, "landing_ani_2", "landing_ani_1"},
               {eFishCategory::eFishCategory_Bag, "landing_ani_2", "landing_ani_1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opened);
    auto record =
        std::make_shared<cFishInfo>(*XmlDatabase::GetInstance()->GetFishInfo(resulttest::kFishIndex));
    record->m_eCategoty = c.category;
    XmlDatabase::GetInstance()->m_XmlFishInfoList[resulttest::kFishIndex] = record;
    // Each holder keeps a model from before; only the opened screen clears its own.
    GameObject::Create("f_old", At(kRoot + c.opened));
    GameObject::Create("f_old", At(kRoot + c.other));
    At("Ingame/LandingX")->SetActive(false);
    // Emptied so that the name read at the end must come from this opening. It is read through the
    // first holder even when the second one opens, so both have to write to the same label.
    SetText(screen->FishName.get(), "");
    Ingame& ingame = *Ingame::Current();
    ingame.bFightingFail = true;
    // Puts the start of the failure far in the past, so the controller has no waiting time left.
    ingame.fStartFightingFailTime = -100;
    // Two frames leave room for the controller to open the screen and for the old model, which is
    // removed only at the end of a frame, to be gone.
    Step();
    Step();
    EXPECT_TRUE(ScreenShown());
    EXPECT_TRUE(MainPanelShown());
    EXPECT_TRUE(ShownSelf(kRoot + c.opened));
    EXPECT_FALSE(ShownSelf(kRoot + c.other));
    EXPECT_EQ(At(kRoot + c.opened)->childCount(), 0);
    EXPECT_EQ(At(kRoot + c.other)->childCount(), 1);
    EXPECT_EQ(Text(screen->FishName.get()), "[f6f6f6]Bass[-]");
    // Removes the surviving model at once. A removal put off to the end of the frame could still
    // be counted in the next row, which expects exactly one child here.
    engine::DestroyImmediate(At(kRoot + c.other)->GetChild(0));
  }
}

// Only "fish" and "treasure" can show the button, and only with a price; the raid types and
// "creep" hide it. An unknown or empty type leaves it alone.
TEST_F(LandingOpening, RetryFollowsTheKindOfCatchAndThePrice) {
  // '-' keeps what the button showed before.
  const struct {
    const char* type;
    const char* price;
    char expected;
  } cases[] = {{"fish", "30", '1'},   {"treasure", "30", '1'}, {"creep", "30", '0'},     {"raid", "30", '0'},
               {"riad", "30", '0'},   {"superRaid", "", '0'},  {"superRaid", "30", '0'}, {"fish", "", '0'},
               {"treasure", "", '0'}, {"other", "30", '-'},    {"", "30", '-'}};
  for (const auto& c : cases) {
    // Each row runs from both starting states, because one run could not tell "left alone" from
    // "set". For "other" the button has to end hidden in the first run and shown in the second.
    for (bool before : {false, true}) {
      SCOPED_TRACE(std::string(c.type) + " at \"" + c.price + "\", shown before " + (before ? "yes" : "no"));
      so().curFishType = c.type;
      so().curFishRetryCost = c.price;
      screen->Retry->SetActive(before);
      Open();
      EXPECT_EQ(screen->Retry->activeSelf(), c.expected == '-' ? before : c.expected == '1');
      // The price is written in each row, even where the button is hidden or the price is empty.
      EXPECT_EQ(Text(screen->Cost.get()), c.price);
    }
  }
}

// The raid button replaces the normal one only for "superRaid" with its flag set, and guide
// fighting then hides that one too. The flag alone changes nothing for "fish" or "raid".
TEST_F(LandingOpening, GiveUpButtonsFollowTheSuperRaidFlags) {
  const struct {
    const char* type;
    bool raidGiveUp;
    bool guideFighting;
    const char* expected;  // give-up, raid give-up
  } cases[] = {{"superRaid", true, false, "01"},
               {"superRaid", true, true, "00"},
               {"superRaid", false, false, "10"},
               {"fish", true, false, "10"},
               {"raid", true, true, "10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.raidGiveUp ? " with" : " without") + " the raid give-up flag" +
                 (c.guideFighting ? ", guide fighting" : ""));
    so().curFishType = c.type;
    so().g_RaidGiveUpBtn = c.raidGiveUp;
    so().g_SuperRaidGuideFighting = c.guideFighting;
    At(kMain + "Panel_btn/Button_giveup")->SetActive(true);
    At(kMain + "Panel_btn/Button_Raidgiveup")->SetActive(true);
    Open();
    EXPECT_EQ(Shown(kMain + "Panel_btn/", {"Button_giveup", "Button_Raidgiveup"}), c.expected);
    // Opening uses the flag up whatever the type, so it cannot carry over to the next lost catch.
    EXPECT_FALSE(so().g_RaidGiveUpBtn);
  }
}

// Rarities 1 to 3 share one colour, while 4 and 5 have their own. Outside 1 to 5 the name is
// emptied, but the medal keeps its sprite: rarity 6 runs right after 5 and must not show that
// row's name.
TEST_F(LandingOpening, RarityGivesTheNameColourAndTheMedal) {
  const struct {
    int rarity;
    const char* name;
    const char* medal;  // what the medal shows after the opening
  } cases[] = {{0, "", "old"},
               {1, "[f6f6f6]Bass[-]", "icon_star_one"},
               {2, "[f6f6f6]Bass[-]", "icon_star_two"},
               {3, "[f6f6f6]Bass[-]", "icon_star_three"},
               {4, "[ffcc00]Bass[-]", "icon_star_four"},
               {5, "[d800ff]Bass[-]", "icon_star_five"},
               {6, "", "old"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rarity " + std::to_string(c.rarity));
    so().curFishRarity = c.rarity;
    screen->Medal->GetComponent<engine::UISprite>()->spriteName = "old";
    Open();
    EXPECT_EQ(Text(screen->FishName.get()), c.name);
    EXPECT_EQ(SpriteOf(screen->Medal.get()), c.medal);
  }
}

TEST_F(LandingOpening, ClassPanelsAndTheMonsterLife) {
  // The remaining strength is read from the current fish, so the test puts one in place and
  // changes it through the reference below, which stays valid as long as this fish is not
  // replaced.
  GameDataObject::GetInstance()->m_Fish = std::make_shared<cFish>(0);
  cFish& fish = *GameDataObject::GetInstance()->m_Fish;
  // The shown number is the remaining strength as a percentage of this. 25 of 200 is 0.125 on the
  // slider and 12.5 percent, shown as 12; 75 of 200 is 0.375 and 37.5 percent, shown as 38.
  so().m_RaidFishFullLife = 200;
  const struct {
    const char* fishClass;
    float remain;
    const char* panels;  // boss, hidden, monster, raid
    const char* life;    // the monster's "Label_num", or null when not drawn
    float slider;
  } cases[] = {{"1", 0, "1000", nullptr, 0},    {"3", 0, "0100", nullptr, 0},    {"4", 0, "0001", nullptr, 0},
               {"2", 100, "0010", "50", 0.5f},  {"2", 25, "0010", "12", 0.125f},  // 12.5 rounds to even
               {"2", 75, "0010", "38", 0.375f},                                   // 37.5 rounds to even
               {"", 0, "0000", nullptr, 0},     {"9", 0, "0000", nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("class \"") + c.fishClass + "\", life " + std::to_string(c.remain));
    so().g_FishClass = c.fishClass;
    fish.m_FightingFishInfo.m_fRemainStrength = c.remain;
    for (auto* panel :
         {&screen->m_PanelBoss, &screen->m_PanelHidden, &screen->m_PanelMonster, &screen->m_PanelRaid})
      (*panel)->SetActive(true);
    // A marker the opening would not write by itself, so reading "-" afterwards proves that the
    // label was not touched for the other classes.
    SetText(screen->m_PanelMonster->Child("Label_num"), "-");
    Open();
    const std::string panels = std::string(screen->m_PanelBoss->activeSelf() ? "1" : "0") +
                               (screen->m_PanelHidden->activeSelf() ? "1" : "0") +
                               (screen->m_PanelMonster->activeSelf() ? "1" : "0") +
                               (screen->m_PanelRaid->activeSelf() ? "1" : "0");
    EXPECT_EQ(panels, c.panels);
    if (c.life) {
      EXPECT_EQ(Text(screen->m_PanelMonster->Child("Label_num")), c.life);
      EXPECT_FLOAT_EQ(screen->m_MonsterFishHP->GetComponent<engine::UISlider>()->value(), c.slider);
    } else {
      EXPECT_EQ(Text(screen->m_PanelMonster->Child("Label_num")), "-");
    }
  }
  // No full life known: the ratio reads 0 instead of an infinity.
  so().g_FishClass = "2";
  so().m_RaidFishFullLife = 0;
  Open();
  EXPECT_EQ(Text(screen->m_PanelMonster->Child("Label_num")), "0");
}

// Fixes the order of the opening: the retry button, the price and the removal of the old model
// come before the record is looked up. The name, the countdown and the class panels come after it
// and must stay as they were.
TEST_F(LandingOpening, AMissingFishRecordStopsAfterThePriceAndTheOldModel) {
  so().curFishID = "999";
  so().curFishType = "fish";
  // With a known fish, auto fishing would arm the countdown on opening, so the flag staying false
  // shows that the opening ended early.
  so().currentAuto = true;
  so().AutoResultNumberCount = false;
  so().LandingFail = LANDINGFAIL::LANDINGFAIL_TENSION_LOW;
  // Class "1" would show the boss panel if the opening went that far.
  so().g_FishClass = "1";
  SetText(screen->FishName.get(), "before");
  GameObject::Create("f_old", screen->gameObject());
  // Has to exist before Open so that it catches the message; the same holds in the next test.
  engine::LogCapture log;
  Open();
  EXPECT_TRUE(screen->Retry->activeSelf());
  EXPECT_EQ(Text(screen->Cost.get()), "30");
  EXPECT_EQ(Text(screen->FishName.get()), "before");
  EXPECT_FALSE(so().AutoResultNumberCount);
  EXPECT_FALSE(screen->m_PanelBoss->activeSelf());
  EXPECT_EQ(log.Count("no fish record 999"), 1);
  Step();
  EXPECT_EQ(screen->gameObject()->childCount(), 0);
}

// A name with a path in it is refused with one log message, while the rest of the screen is still
// filled, as the fish name shows.
TEST_F(LandingOpening, AModelNameThatIsNoPlainFileNameIsNotLoaded) {
  auto record = std::make_shared<cFishInfo>(*XmlDatabase::GetInstance()->GetFishInfo(resulttest::kFishIndex));
  record->m_sFileName = "../f101";
  XmlDatabase::GetInstance()->m_XmlFishInfoList[resulttest::kFishIndex] = record;
  engine::LogCapture log;
  Open();
  EXPECT_EQ(log.Count("\"../f101\" is no plain file name"), 1);
  EXPECT_EQ(Text(screen->FishName.get()), "[f6f6f6]Bass[-]");
}

class LandingReason : public LandingTest {};

// A reason is set back to the default by the opening that reads it, including the three equipment
// reasons, which show none of these popups.
TEST_F(LandingReason, EachReasonShowsItsPopupOnceAndIsThenSpent) {
  const struct {
    LANDINGFAIL reason;
    const char* popups;
  } cases[] = {
      {LANDINGFAIL::LANDINGFAIL_TENSION_LOW, "00100"},  {LANDINGFAIL::LANDINGFAIL_DISTANCE_OVER, "00010"},
      {LANDINGFAIL::LANDINGFAIL_TIME_LIMITE, "00001"},  {LANDINGFAIL::LANDINGFAIL_DEFAULT, "00000"},
      {LANDINGFAIL::LANDINGFAIL_EQUIP_LEV, "00000"},    {LANDINGFAIL::LANDINGFAIL_EQUIP_NORMAL, "00000"},
      {LANDINGFAIL::LANDINGFAIL_EQUIP_ENCHANT, "00000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("reason " + std::to_string(static_cast<int>(c.reason)));
    so().LandingFail = c.reason;
    Open();
    EXPECT_EQ(Reasons(), c.popups);
    EXPECT_EQ(so().LandingFail, LANDINGFAIL::LANDINGFAIL_DEFAULT);
    // A later loss that writes no reason shows none.
    Open();
    // Also shows that the second opening hides the popup left up by the first.
    EXPECT_EQ(Reasons(), "00000");
  }
}

// The test does not hard-code which seed gives which face. It draws the number itself, seeds again
// and expects the screen to draw the same, so the opening must not take another number from this
// generator before choosing the face.
TEST_F(LandingReason, TensionOverPicksOneOfTwoFacesByTheEnginesGenerator) {
  bool seen[2] = {false, false};
  // Stops as soon as both faces have come up, after 39 seeds at the latest.
  for (std::uint32_t seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
    engine::Random::Seed(seed);
    // The upper bound is exclusive, so the draw is 1 or 2, and draw - 1 is a valid index into
    // `seen`.
    const int draw = engine::Random::Range(1, 3);
    engine::Random::Seed(seed);
    so().LandingFail = LANDINGFAIL::LANDINGFAIL_TENSION_OVER;
    Open();
    EXPECT_EQ(Reasons(), draw == 1 ? "10000" : "01000") << "seed " << seed;
    seen[draw - 1] = true;
  }
  // Without this, a run in which one face never came up would pass with half of the choice
  // untested.
  EXPECT_TRUE(seen[0] && seen[1]) << "the seeds tried gave only one face";
}

TEST_F(LandingReason, NoneDuringAutoFishingOrTheSuperRaidGuide) {
  for (bool guide : {false, true}) {
    SCOPED_TRACE(guide ? "guide" : "auto");
    // Exactly one of the two conditions holds in each pass, so each must suppress the popup by
    // itself.
    so().g_SuperRaidGuide = guide;
    so().currentAuto = !guide;
    so().LandingFail = LANDINGFAIL::LANDINGFAIL_TIME_LIMITE;
    Open();
    EXPECT_EQ(Reasons(), "00000");
  }
}

// The on and off buttons exclude each other and follow currentAuto, but only for a listed bait
// with a quantity above zero. "0", an empty text and "x" hide both buttons and the top text, as
// does an unlisted bait.
TEST_F(LandingReason, AutoButtonsFollowTheSavedBait) {
  const struct {
    bool listed;
    const char* qty;
    bool currentAuto;
    const char* expected;  // on, off, top text (which starts shown)
  } cases[] = {{true, "3", false, "101"}, {true, "1", true, "011"},  {true, "0", false, "000"},
               {true, "", true, "000"},   {true, "x", false, "000"}, {false, "3", false, "000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.listed ? "listed" : "unlisted") + " bait, quantity \"" + c.qty + "\"" +
                 (c.currentAuto ? ", auto" : ""));
    AutoBaitTable::ResetForTests();
    if (c.listed) {
      AutoBait(c.qty);
    } else {
      so().SavedBaitID = "bait9";
      so().SavedBaitQty = c.qty;
    }
    so().currentAuto = c.currentAuto;
    // All three start shown, so a "0" in the expected text means that setauto hid the object.
    for (const char* name : {"Button_on", "Button_off", "Panel_TopText"}) At(kAuto + name)->SetActive(true);
    screen->setauto();
    EXPECT_EQ(Shown(kAuto, {"Button_on", "Button_off", "Panel_TopText"}), c.expected);
  }
}

class LandingFrames : public LandingTest {};

// The clean-up belongs to the first frame, in which the game state changes to LandingX. In the
// next frame the state is already set, so flags and effects raised again must survive.
TEST_F(LandingFrames, TheFirstFrameClearsTheRetryFlagsAndTheFightEffectsThenPinsTheState) {
  // The fight's camera is still up when the screen opens.
  GameObject* camera = Ingame::Current()->m_FightingCamera.get();
  ASSERT_NE(camera, nullptr);
  camera->SetActive(true);
  camera->Child("effect_white")->SetActive(true);
  camera->Child("effect_tentionalert")->SetActive(true);
  so().g_Retry = so().bRetry = true;
  Open();
  Step();
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_LandingX);
  EXPECT_FALSE(camera->Child("effect_white")->activeSelf());
  EXPECT_FALSE(camera->Child("effect_tentionalert")->activeSelf());
  EXPECT_FALSE(so().g_Retry || so().bRetry);
  // A retry answer re-shows the screen in its own state: its flags stay.
  so().g_Retry = so().bRetry = true;
  camera->Child("effect_white")->SetActive(true);
  Step();
  EXPECT_TRUE(so().g_Retry && so().bRetry);
  EXPECT_TRUE(camera->Child("effect_white")->activeSelf());
}

// The digits are listed from 1 to 5, so "00001" means that 5 is shown, and the mark moves left as
// the time runs down. Each digit lasts about a second, and the 1 still shows at exactly 5.0 s.
TEST_F(LandingFrames, TheAutoCountdownRunsFiveToOneThenRestartsFishing) {
  for (bool autoRetry : {false, true}) {
    SCOPED_TRACE(autoRetry ? "a retry under way" : "no retry");
    so().currentAuto = true;
    so().bAutoRetry = autoRetry;
    Open();
    // Read after the opening, which sets it; the steps below are measured from this moment and not
    // from the start of the test.
    const double start = so().AutoResultNumberCountTime;
    const struct {
      double after;
      const char* digits;
    } steps[] = {{0.5, "00001"}, {1.5, "00010"}, {2.5, "00100"},
                 {3.5, "01000"}, {4.5, "10000"}, {5.0, "10000"}};
    for (const auto& s : steps) {
      while (engine::Time::time() < start + s.after) Frames(1, 0.25f);
      EXPECT_EQ(Digits(), s.digits) << "at start + " << s.after;
      EXPECT_TRUE(ScreenShown());
    }
    // This frame goes past five seconds and ends the countdown. With a retry under way only the
    // count panel goes: the screen and AutoResultNumberCount are left as they are.
    Frames(1, 0.25f);
    EXPECT_FALSE(ShownSelf(kAuto + "Panel_Count"));
    // Without a retry the screen closes and the round is ready again; a retry closes it itself.
    EXPECT_EQ(ScreenShown(), autoRetry);
    EXPECT_EQ(so().AutoResultNumberCount, autoRetry);
    if (!autoRetry) {
      EXPECT_NE(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_LandingX);
    }
    // Another second of frames checks that the outcome is stable: a closed screen does not come
    // back, and one held by a retry is not closed late.
    Frames(4, 0.25f);
    EXPECT_EQ(ScreenShown(), autoRetry);
    At("Ingame/LandingX")->SetActive(false);
  }
}

TEST_F(LandingFrames, TheSuperRaidTipShowsOnceAfterItsDelayAndASecondGuideWaitsAgain) {
  auto& progress = static_cast<testenv::FakeProgress&>(Subsystems::Get<ITutorial>());
  std::vector<std::string> tips;
  progress.showTutorial = [&](const std::string& index, GameObject&) { tips.push_back(index); };
  // Shown beforehand so that the tip can be seen to hide it.
  At("Tutorial/Camera/Anchor/popup_alarm")->SetActive(true);
  so().g_SuperRaidGuide = true;
  Open();
  // 14 frames of 0.5 s make 7.0 s, just short of the delay; the 15th frame reaches 7.5 s and
  // brings the tip.
  Frames(14, 0.5f);  // 7 s
  EXPECT_TRUE(tips.empty());
  EXPECT_FALSE(ShownSelf("Tutorial_TextBox/Camera"));
  Frames(1, 0.5f);
  EXPECT_EQ(tips, std::vector<std::string>{"83"});
  EXPECT_TRUE(ShownSelf("Tutorial_TextBox/Camera"));
  EXPECT_FALSE(ShownSelf("Tutorial/Camera/Anchor/popup_alarm"));
  EXPECT_FALSE(so().g_SuperRaidGuide);
  // Ten more seconds bring no second tip, because the flag was cleared when the first one was
  // shown.
  Frames(20, 0.5f);
  EXPECT_EQ(tips.size(), 1u);
  // A second guide on the same screen waits its own 7.5 s.
  so().g_SuperRaidGuide = true;
  // These 7 s come on top of the 10 s that passed without a guide. Had that idle time counted
  // towards the delay, the second tip would already be out.
  Frames(14, 0.5f);
  EXPECT_EQ(tips.size(), 1u);
  Frames(1, 0.5f);
  EXPECT_EQ(tips.size(), 2u);
}

}  // namespace
}  // namespace landingtest
