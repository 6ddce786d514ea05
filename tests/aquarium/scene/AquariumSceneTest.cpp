/*
 * Tests the main scene of the player's own aquarium: the requests of its start, the objects it
 * needs, the tank rows, the gold counter and the entering of a tank. A test opens the scene, hands
 * it tank and fish answers and compares what the rows, the harvest panel and the shared state then
 * hold. The tank answer picks the representative tank and asks for its fish; with the fish
 * answered, that tank counts its gold once a second while the others stand still. Both the shared
 * state and the frame rate outlive a scene, so the loops over cases set them anew where a case
 * depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquariumObj.h"
#include "aquarium/scene/EnterAquarium.h"
#include "core/sound/SoundScript.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace aquatest {
namespace {

// Adds nothing to the fixture; the type of its own gives these tests their suite name.
class AquariumScene : public AquariumTest {};

TEST_F(AquariumScene, StartAsksForTheTanksOrTheEventAquarium) {
  // The event run comes second, so it also shows that the start switches the kind and the visible
  // interface after a normal visit.
  for (bool event : {false, true}) {
    SCOPED_TRACE(event ? "event" : "tanks");
    so().IsMissionAqua = event;
    // These three are left in the wrong state on purpose, as if another screen had just been used.
    // The checks below expect the start to reset them.
    so().IsFriendAqurium = true;
    so().currentAuto = true;
    so().currAquaEvent = AquaEvent::SellFish;
    ASSERT_TRUE(Open());
    // Only the second request depends on the mode; basic_info comes first in both.
    const std::vector<std::string> expected = {"basic_info", event ? "event_aqua_info" : "aquarium_list"};
    EXPECT_EQ(SentIds(), expected);
    EXPECT_EQ(so().m_SendPacketList[0].m_Scene, eScene::SCENE_AQUA_INFO);
    EXPECT_EQ(Sent()[1], json({{"category", "Fnd"}, {"req_id", expected[1]}, {"char_id", "c1"}}));
    EXPECT_EQ(so().currAquaKind, event ? AquaKind::EventAqua : AquaKind::NormalAqua);
    EXPECT_EQ(so().currAquaEvent, AquaEvent::FirstEnter);
    EXPECT_FALSE(so().IsFriendAqurium);
    EXPECT_FALSE(so().currentAuto);
    EXPECT_EQ(so().status_SellFish, eSellFish::Aqua);
    // The two interfaces exclude each other: the camera of one is on exactly when that of the
    // other is off.
    EXPECT_EQ(ShownSelf("UI Root (Event)/Camera"), event);
    EXPECT_EQ(ShownSelf("UI Root (2D)/Camera"), !event);
    if (event) {
      EXPECT_EQ(Text("fish_list/Camera/Anchor - Center/Button_FishListUpper/Label_Aqua_Title"),
                "Event Aquarium");
    }
    SoundScript* sounds = SoundScript::Find();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->Source(4)->loop);
  }
}

// Every object the controller, the answers and the swimming look up is in the scene and the
// row templates, and the controller's references are set.
TEST_F(AquariumScene, TheSceneAndTheTemplatesHoldWhatTheAquariumLooksUp) {
  ASSERT_TRUE(Open());
  for (const std::string& p :
       {std::string(kTanks), std::string(kFishRows), std::string(kHavest) + "/Touch_Gold_Take",
        std::string(kHavest) + "/Panel_havest_ener", std::string(kHavest) + "/Label_Currgold",
        std::string(kHavest) + "/Label_Maxgold", std::string(kHavest) + "/Label_hourgoldnum",
        std::string("UI Root (2D)/Camera/Fish_Supply_Value/Label_hourgoldnum"),
        std::string("UI Root (Event)/Camera"), std::string("AquariumList/") + EnterAquarium::kWindow,
        std::string(kPictures) + "/Aqua_back_01", std::string(kPictures) + "/Aqua_back_02",
        std::string(kPictures) + "/Aqua_back_03", std::string("FishCrowd"), std::string("PathCamera"),
        std::string("WaitLoading/Camera")})
    EXPECT_NE(At(p), nullptr) << p;
  const AquariumManager& m = Manager();
  // Pointers are used so that the loop looks at the controller's own references. One left unset in
  // the scene would otherwise surface only when its popup or grid is first used.
  for (const AquariumManager::Ref* r : {&m.AquaUICamera,
                                        &m.FishGrid,
                                        &m.EventFishGrid,
                                        &m.AquariumGrid,
                                        &m.MoveAquaGrid,
                                        &m.AquaShopGrid,
                                        &m.EventRewardShowGrid,
                                        &m.EventMyCollectGoalGrid,
                                        &m.EventFriendCollectGoalGrid,
                                        &m.MoveAquaPopup,
                                        &m.AquaShopPopup,
                                        &m.AquaBuyPopup,
                                        &m.AquaSellPopup,
                                        &m.AquaSell2Popup,
                                        &m.FishExistPopup,
                                        &m.BaseAquaPopup,
                                        &m.EventRewardPopup,
                                        &m.FishInfo,
                                        &m.MyGoalPanelInfo,
                                        &m.FriendGoalPanelInfo,
                                        &m.MyCurrAccumPoint,
                                        &m.FriendCurrAccumPoint,
                                        &m.CurrAccumPoint2,
                                        &m.EventMyRank,
                                        &m.normalAquaFishTop,
                                        &m.eventAquaFishTop,
                                        &m.friendeventFishnum,
                                        &m.m_FishCrowd,
                                        &m.fishlistupperbtn,
                                        &m.fishLIstScrollView})
    EXPECT_NE(r->get(), nullptr);
  EXPECT_NE(m.fishButton.get(), nullptr);
  EXPECT_NE(m.m_FishCrowd->GetComponentByName("FishCrowd"), nullptr);
  ASSERT_EQ(m.aquaBackgrounds.size(), 4u);
  for (const AquariumManager::Ref& r : m.aquaBackgrounds) EXPECT_NE(r.get(), nullptr);
  for (const std::string top : {"Label_Now_Fish", "Label_Max_Fish", "Label_Aqua_Title"})
    EXPECT_NE(m.normalAquaFishTop->Child(top), nullptr) << top;
  AquariumObj* panels = AquariumObj::Find();
  ASSERT_NE(panels, nullptr);
  EXPECT_NE(panels->Obj1->Child("Label_Currgold"), nullptr);
  EXPECT_NE(panels->Obj1->Child("Label_Maxgold"), nullptr);
  // Every path the sample fish can draw has its nodes and its start point.
  for (int n = 1; n <= 6; ++n) {
    // A path number drawn for a fish leads to two objects, path<n> with the nodes and Start_<n>
    // with the start point. One without the other would fail only for the fish that happen to draw
    // that number.
    engine::GameObject* path = At("PathCamera/path" + std::to_string(n));
    ASSERT_NE(path, nullptr) << n;
    auto* nodes = path->GetComponent<engine::iTweenPath>();
    ASSERT_NE(nodes, nullptr);
    EXPECT_GE(nodes->nodeCount(), 2);
    EXPECT_NE(At("PathCamera/Start_" + std::to_string(n)), nullptr) << n;
  }

  const std::vector<std::pair<std::string, std::vector<std::string>>> templates = {
      {AquariumManager::kTankRow,
       {"AquaIcon", "Label_name", "Label_nowfish", "Label_maxfish", "Gold_Now", "Progress Bar_Gold",
        "Sprite (icon_represent)", "Button_reresent", "Sprite (icon_goldmax)", "Sprite (bg_aquaselect)",
        "Button_enter"}},
      {AquariumManager::kBuyRow, {}},
      {AquariumManager::kShopRow,
       {"Button", "Label_name", "Label_maxfish", "Label_maxgold", "Icon_aqua", "Label_Gold", "Icon_gold",
        "Label_Cash", "Icon_cash"}},
      {AquariumManager::kFishRow,
       {"Label_name", "Label_cmnum", "Label_pointnum", "Label_pointtext", "Sprite (icon_star)",
        "Sprite (grade)", "Label_Supply_Value"}},
      {AquariumManager::kEventFishRow,
       {"Label_name", "Label_pointnum", "Sprite (icon_star)", "Sprite (grade)"}},
  };
  // The buy row has an empty child list, so for it the loop checks only that the template loads
  // and can be instantiated.
  for (const auto& [path, children] : templates) {
    engine::Template tmpl = engine::LoadTemplate(path);
    ASSERT_TRUE(tmpl) << path;
    engine::GameObject* row = engine::Instantiate(tmpl);
    for (const std::string& c : children) EXPECT_NE(row->Child(c), nullptr) << path << " " << c;
  }
}

// One tank count and the number of buy rows expected to follow the tanks.
struct RowsCase {
  int tanks;
  int buyRows;
};

TEST_F(AquariumScene, TheTankRowsComeFirstAndBuyRowsFillUpToFive) {
  // Buy rows fill up to five rows in total: 2 tanks leave room for 3. At 5 there is no room left,
  // and with 6 all tanks stay and the shortfall is not taken below zero.
  for (const RowsCase& c : {RowsCase{0, 5}, RowsCase{2, 3}, RowsCase{5, 0}, RowsCase{6, 0}}) {
    SCOPED_TRACE(c.tanks);
    ASSERT_TRUE(Open());
    std::vector<json> tanks;
    std::vector<std::string> expected;
    for (int i = 0; i < c.tanks; ++i) {
      const std::string seq = std::to_string(100 + i);
      tanks.push_back(TankOf(seq, i == 0 ? "Y" : "N"));
      expected.push_back(seq);
    }
    // Appended after the tanks because the comparison covers the order too: buy rows belong at the
    // end.
    for (int i = 0; i < c.buyRows; ++i) expected.push_back(AquariumManager::kBuyRowName);
    AnswerTanks(tanks);
    EXPECT_EQ(Rows(kTanks), expected);
  }
}

struct SelectionCase {
  const char* name;
  std::vector<std::string> base;  // base_yn of tanks 1, 2, 3
  std::string selected;           // seq left selected; "" for none
};

TEST_F(AquariumScene, TheFirstEntrySelectsTheRepresentativeTank) {
  const SelectionCase cases[] = {{"one Y", {"N", "Y", "N"}, "2"},
                                 {"several Y: the last wins", {"Y", "N", "Y"}, "3"},
                                 {"none Y: nothing", {"N", "N", "N"}, ""}};
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The selection is kept in the shared state across scenes. Without clearing it, the last case
    // would still find tank 3 from the case before and select it.
    so().selectAquaSeq.clear();
    ASSERT_TRUE(Open());
    so().m_SendPacketList.clear();
    engine::LogCapture log;
    AnswerTanks({TankOf("1", c.base[0]), TankOf("2", c.base[1]), TankOf("3", c.base[2])});
    EXPECT_EQ(so().selectAquaSeq, c.selected);
    int highlighted = 0;
    for (const char* seq : {"1", "2", "3"}) {
      const bool shown = ShownSelf(Tank(seq, "Sprite (bg_aquaselect)"));
      // Adds 1 for each highlighted row, since a bool converts to 0 or 1.
      highlighted += shown;
      EXPECT_EQ(shown, seq == c.selected) << seq;
      // Turns the tank's number into an index: '3' - '1' is 2, the third entry of base. The mark
      // follows base_yn alone, so with several "Y" more than one row carries it, although one row
      // is highlighted.
      EXPECT_EQ(ShownSelf(Tank(seq, "Sprite (icon_represent)")), c.base[seq[0] - '1'] == "Y") << seq;
    }
    EXPECT_LE(highlighted, 1);
    if (c.selected.empty()) {
      // Without a chosen tank there is no number to ask with, so no fish request may go out and no
      // previous selection may remain.
      EXPECT_TRUE(SentIds().empty());
      EXPECT_FALSE(so().prevSelectAqua);
      EXPECT_EQ(so().prevSelectAquaInfo, nullptr);
      EXPECT_EQ(log.Count("no tank is selected or representative"), 1);
    } else {
      ASSERT_EQ(SentIds(), std::vector<std::string>{"aquarium_fish_list"});
      EXPECT_EQ(Sent()[0]["aquarium_seq"], c.selected);
      // With an empty child name the path means the row itself: the remembered object must be the
      // row and not one of its children.
      EXPECT_EQ(so().prevSelectAqua.get(), At(Tank(c.selected, "")));
      EXPECT_EQ(so().prevSelectAquaInfo->aquarium_seq, c.selected);
      EXPECT_EQ(Text("fish_list/Camera/Anchor - Center/FishTop_Normal/Label_Aqua_Title"), "Starter Tank");
    }
  }
}

TEST_F(AquariumScene, TheRowsShowTheTankAndItsGold) {
  ASSERT_TRUE(Open());
  // Tank 1 is half full, 75 of 150. Tank 2 is full as a number, but its texts "1000.0" and "1000"
  // differ. Tank 3 has equal texts. Tank 4 has gold that is no number, a maximum of 0 and an id
  // that gets the default icon.
  AnswerTanks({TankOf("1", "Y", "75", "150"), TankOf("2", "N", "1000.0", "1000"),
               TankOf("3", "N", "40", "40"), TankOf("4", "N", "x", "0", "10", "aqua_009")});
  EXPECT_EQ(Text(Tank("1", "Label_name")), "Starter Tank");
  EXPECT_EQ(Text(Tank("1", "Gold_Now")), "75");
  EXPECT_EQ(Text(Tank("2", "Gold_Now")), "1000");
  auto slider = [&](const char* seq) {
    return At(Tank(seq, "Progress Bar_Gold"))->GetComponent<engine::UISlider>()->value();
  };
  EXPECT_FLOAT_EQ(slider("1"), 0.5f);
  // A maximum of 0 gives an empty bar, and gold that is no number shows 0.
  EXPECT_FLOAT_EQ(slider("4"), 0.0f);
  EXPECT_EQ(Text(Tank("4", "Gold_Now")), "0");
  // The full mark needs the two texts to be equal.
  EXPECT_FALSE(ShownSelf(Tank("2", "Sprite (icon_goldmax)")));
  EXPECT_TRUE(ShownSelf(Tank("3", "Sprite (icon_goldmax)")));
  EXPECT_EQ(At(Tank("1", "AquaIcon"))->GetComponent<engine::UISprite>()->spriteName, "Aqua_back_01");
  EXPECT_EQ(At(Tank("4", "AquaIcon"))->GetComponent<engine::UISprite>()->spriteName, "aqua_icon_default");
  // The representative tank can't be made representative again, so its button is hidden while the
  // other tank offers it.
  EXPECT_FALSE(ShownSelf(Tank("1", "Button_reresent")));
  EXPECT_TRUE(ShownSelf(Tank("2", "Button_reresent")));
}

struct GoldCase {
  const char* perSec;
  float fps;
  std::vector<std::string> shown;  // "Gold_Now" after each step
};

TEST_F(AquariumScene, TheShownTankCountsItsGoldOnceASecondUpToItsMaximum) {
  // From 120 at 10 a second the steps are 130, 140, 150, and the fourth stays at the maximum. At
  // 20 a second the second step would reach 160 and is held at 150. At 0.5 frames a second a frame
  // lasts 2 seconds but still adds 10 and not 20.
  const GoldCase cases[] = {{"10", 60, {"130", "140", "150", "150"}},
                            {"20", 60, {"140", "150", "150"}},
                            {"10", 0.5f, {"130", "140", "150", "150"}}};
  for (const GoldCase& c : cases) {
    SCOPED_TRACE(std::string(c.perSec) + " per second at " + std::to_string(c.fps) + " frames per second");
    ASSERT_TRUE(Open());
    // The answers are handled at the normal rate even after a slow case; the rate of the case is
    // set only once the rows are ready.
    engine::Runtime::Get().SetFrameRate(60);
    AnswerTanks({TankOf("1", "Y", "120", "150", c.perSec), TankOf("2", "N", "0", "150", c.perSec)});
    AnswerFish("1", {});
    // The harvest panel must be active for its labels to follow the count; while it is hidden only
    // the row changes.
    At(kHavest)->SetActive(true);
    engine::Runtime::Get().SetFrameRate(c.fps);
    const std::string label = Tank("1", "Gold_Now");
    EXPECT_EQ(Text(label), "120");
    if (c.fps >= 1) {
      engine::Runtime::Get().StepSeconds(0.9);
      EXPECT_EQ(Text(label), "120") << "no step within the first second";
    }
    for (const std::string& expected : c.shown) {
      // A step needs more than a second since the last; one frame at 0.5 fps adds only one.
      if (c.fps >= 1) {
        // Slightly more than a second, so that one step falls into the interval but not two.
        engine::Runtime::Get().StepSeconds(1.05);
      } else {
        Step();
      }
      EXPECT_EQ(Text(label), expected);
      // The full-tank panel is tied to the maximum: hidden at 130 and 140, shown from the step
      // that reaches 150.
      const bool full = expected == "150";
      EXPECT_EQ(ShownSelf(std::string(kHavest) + "/Panel_havest_ener"), full);
      EXPECT_EQ(Text(std::string(kHavest) + "/Label_Currgold"), expected);
    }
    EXPECT_TRUE(ShownSelf(std::string(kHavest) + "/Touch_Gold_Take"));
    EXPECT_EQ(Text(Tank("2", "Gold_Now")), "0") << "another tank's row does not count";
  }
}

TEST_F(AquariumScene, AFullTankWrittenWithDecimalsDoesNotCount) {
  ASSERT_TRUE(Open());
  AnswerTanks({TankOf("1", "Y", "1000.0", "1000", "10")});
  AnswerFish("1", {});
  // Long enough for several steps at 10 a second, so a counter that was running would have had its
  // chance to write.
  engine::Runtime::Get().StepSeconds(3);
  EXPECT_EQ(Text(Tank("1", "Gold_Now")), "1000");
  // The stored text still has its decimals, so the counter did not write it back. Whether to count
  // is decided on the numbers, unlike the full mark, which compares the texts.
  EXPECT_EQ(At(Tank("1", ""))->GetComponent<AquaComp>()->curr_gold, "1000.0");
  // With the harvest panel and no gold, no take area.
  AnswerTanks({TankOf("1", "Y", "0", "100", "0")});
  At(kHavest)->SetActive(true);
  // Switched on by hand, so that finding it off after one frame proves the frame hid it.
  At(std::string(kHavest) + "/Touch_Gold_Take")->SetActive(true);
  Step();
  EXPECT_FALSE(ShownSelf(std::string(kHavest) + "/Touch_Gold_Take"));
}

TEST_F(AquariumScene, WithTheHarvestPanelHiddenOnlyTheRowCounts) {
  ASSERT_TRUE(Open());
  AnswerTanks({TankOf("1", "Y", "140", "150", "10")});
  AnswerFish("1", {});
  // Time for two steps at 10 a second. The first reaches 150, and the row must hold there.
  engine::Runtime::Get().StepSeconds(2.2);
  EXPECT_EQ(Text(Tank("1", "Gold_Now")), "150");
  EXPECT_FALSE(ShownSelf(std::string(kHavest) + "/Panel_havest_ener"));
  EXPECT_FALSE(ShownSelf(std::string(kHavest) + "/Touch_Gold_Take"));
  // Still empty although the row has reached its maximum, which shows that the hidden panel is not
  // written to.
  EXPECT_EQ(Text(std::string(kHavest) + "/Label_Currgold"), "");
}

TEST_F(AquariumScene, EnteringATankShowsItAndAsksForItsFish) {
  ASSERT_TRUE(Open());
  // Tank 2 differs from tank 1 in its gold, maximum, rate and id, so values kept from tank 1 would
  // show. Its rate of 2 a second makes 2 * 3600 = 7200 an hour.
  AnswerTanks({TankOf("1", "Y"), TankOf("2", "N", "60", "300", "2", "aqua_002")});
  At(kHavest)->SetActive(true);
  engine::GameObject* window = At(std::string("AquariumList/") + EnterAquarium::kWindow);
  // Drops the fish request that the tank answer sent for tank 1, so that the one left comes from
  // the click.
  so().m_SendPacketList.clear();
  engine::Runtime::Get().StepSeconds(1);
  At(Tank("2", "Button_enter"))->GetComponent<EnterAquarium>()->OnClick();
  EXPECT_EQ(SentIds(), std::vector<std::string>{"aquarium_fish_list"});
  EXPECT_EQ(Sent()[0]["aquarium_seq"], "2");
  EXPECT_EQ(so().selectAquaSeq, "2");
  EXPECT_EQ(so().currAquaEvent, AquaEvent::SelectAqua);
  EXPECT_EQ(so().prevSelectAquaInfo->curr_fish_cnt, "2");
  EXPECT_TRUE(ShownSelf(Tank("2", "Sprite (bg_aquaselect)")));
  // The highlight has to leave the old row, which works through the row remembered as the previous
  // selection.
  EXPECT_FALSE(ShownSelf(Tank("1", "Sprite (bg_aquaselect)")));
  EXPECT_EQ(Text(std::string(kHavest) + "/Label_Currgold"), "60");
  EXPECT_EQ(Text(std::string(kHavest) + "/Label_Maxgold"), "300");
  EXPECT_EQ(Text(std::string(kHavest) + "/Label_hourgoldnum"), "7200");
  EXPECT_EQ(Text("fish_list/Camera/Anchor - Center/FishTop_Normal/Label_Max_Fish"), "10");
  EXPECT_FLOAT_EQ(window->position().x, 820);
  // The tank list's button hides the panels but Obj2; its close button shows them but Obj10.
  AquariumObj* panels = AquariumObj::Find();
  // Time passes before this click and the next, keeping them apart from the click on the tank.
  engine::Runtime::Get().StepSeconds(1);
  At("UI Root (2D)/Camera/Anchor/Panel_2/Button_AquaList")->GetComponentByName("AquaListBtn")->OnClick();
  EXPECT_FALSE(panels->Obj1->activeSelf());
  EXPECT_TRUE(panels->Obj2->activeSelf());
  EXPECT_FALSE(panels->Obj10->activeSelf());
  engine::Runtime::Get().StepSeconds(1);
  At(std::string("AquariumList/") + "Camera/Anchor/popup/Anchor - Center/Window Root/Button_exit")
      ->GetComponentByName("AquaPopupExit")
      ->OnClick();
  EXPECT_TRUE(panels->Obj1->activeSelf());
  // Obj10 stays hidden although the other panel comes back, so closing the list is not a plain
  // reversal that switches everything on.
  EXPECT_FALSE(panels->Obj10->activeSelf());
}

}  // namespace
}  // namespace aquatest
