/*
 * Drives the my-info screen through its fixture and checks what opening it sends, shows and binds.
 * State is shared through so(), whose flags and packet list are set up before Open() loads the
 * scene, while Panel() reaches the live screen component afterwards. Time moves only when a test
 * steps it, so the loading cover and the tutorial texts behind it are checked at chosen moments.
 * Several tests open the scene repeatedly inside one body, which is why they reset shared flags
 * and objects at the top of the loop. The closing tests cover the interface lookups with and
 * without a screen, and the scene objects the screen depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/IInventoryGrid.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/IMyItemReplies.h"
#include "core/interfaces/Subsystems.h"
#include "data/tables/SettingTable.h"
#include "inventory/InventorySubsystem.h"
#include "inventory/MyInfoFixture.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UIEvents.h"
#include "platform/UIScrollView.h"

namespace {

using invtest::MyInfoTest;
using V = std::vector<std::string>;

void StepSeconds(double s) { engine::Runtime::Get().StepSeconds(s); }

TEST_F(MyInfoTest, TheFirstFrameSendsTheFiveOpeningRequestsInOrder) {
  so().m_MyRoomClickMenuIndex = 2;  // the last visit ended on another tab
  // Emptied right before opening, so the list compared below holds only what the opening itself
  // queued.
  so().m_SendPacketList.clear();
  ASSERT_TRUE(Open());
  V texts, scenes;
  for (const PacketData& p : so().m_SendPacketList) {
    texts.push_back(p.m_PackData);
    // The scene is optional on a packet; "-" stands for an absent one, so its absence is compared
    // in place like a number.
    scenes.push_back(p.m_Scene ? std::to_string(static_cast<int>(*p.m_Scene)) : "-");
  }
  // These are whole-string comparisons, so key order inside the JSON counts too: the stat_info
  // request puts char_id before req_id, unlike its neighbours. The last one must ask for ctg "0"
  // although the remembered tab index was set to 2.
  EXPECT_EQ(texts, (V{R"({"category":"Fnd","req_id":"basic_info","char_id":"c1"})",
                      R"({"category":"Fnd","req_id":"equip_info","char_id":"c1"})",
                      R"({"category":"Fnd","req_id":"supply_info","char_id":"c1"})",
                      R"({"category":"Fnd","char_id":"c1","req_id":"stat_info"})",
                      R"({"category":"Fnd","req_id":"myitem_list","char_id":"c1","all_yn":"Y","ctg":"0"})"}));
  // Lines up index by index with the texts: the first three requests carry scene 18, while
  // stat_info and myitem_list carry none.
  EXPECT_EQ(scenes, (V{"18", "18", "18", "-", "-"}));
  EXPECT_EQ(so().m_HairAcc, "");
}

TEST_F(MyInfoTest, TheLoadingCoverLiftsOnceTheSettingHasPassed) {
  // One way of loading the screen. The two hooks exist because some conditions must hold while the
  // scene loads, and others can only be set once the panel exists.
  struct Case {
    const char* name;
    std::function<void(MyInfoTest&)> before;  // before the scene loads
    std::function<void()> after;              // right after its first frame
    double stillUpAt;                         // seconds after the first frame; < 0: lifted at once
    // Counted from the stillUpAt check, not from the first frame: 1.3 and 0.4 put the second look
    // at 1.7 s, past the 1.5 s setting. With a negative stillUpAt it counts from the end of the
    // after hook.
    double liftedBy;
  };
  // Removes just the component and leaves the SceneManager object in place, the situation the
  // warning checked below describes.
  auto removeSettings = [](MyInfoTest&) {
    engine::GameObject* manager = engine::GameObject::Find("SceneManager");
    engine::Destroy(manager->GetComponent<SettingTable>());
  };
  const Case cases[] = {
      {"the shipped 1.5 s", [](MyInfoTest&) {}, [] {}, 1.3, 0.4},
      {"a setting of 0", [](MyInfoTest&) {}, [] { Panel().m_LoadingStaticTime = 0; }, -1, 1.0 / 60},
      // The count stands still while held and resumes from where it stood.
      {"held by the fake loading", [](MyInfoTest&) { so().g_FakeLoadingFlag = true; },
       [] {
         // Three seconds are twice the 1.5 s setting, so a count that kept running while held
         // would be long over. The cover still being up 1.3 s after the release shows that held
         // time adds nothing.
         StepSeconds(3);
         so().g_FakeLoadingFlag = false;
       },
       1.3, 0.4},
      {"no setting table", removeSettings, [] {}, -1, 0},  // last: the table stays gone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the hook, because the held case raises this flag there.
    so().g_FakeLoadingFlag = false;
    c.before(*this);
    Step();
    engine::GameObject* cover = At("WaitLoading/Camera");
    ASSERT_NE(cover, nullptr);
    // Cover and flag are both raised by hand, so finding them down later proves the panel lowered
    // them in this round.
    cover->SetActive(true);
    so().showwaitloadingback = true;
    // Capturing starts before the load, so a warning given while the scene opens is counted as
    // well.
    engine::LogCapture log;
    ASSERT_TRUE(Open());
    c.after();
    // A negative time skips the "still up" look, for the cases where the cover has no waiting
    // period to observe.
    if (c.stillUpAt >= 0) {
      StepSeconds(c.stillUpAt);
      EXPECT_TRUE(cover->activeSelf());
      EXPECT_TRUE(so().showwaitloadingback);
    }
    StepSeconds(c.liftedBy);
    // One more frame after the elapsed time, so the lift does not hinge on the exact frame in
    // which the limit is reached.
    Step();
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(so().showwaitloadingback);
    // Lifting also ends the count: the load mark is down and the timer is back at exactly zero,
    // ready for another load to start from the beginning.
    EXPECT_FALSE(Panel().m_SceneLoadDone);
    EXPECT_EQ(Panel().m_LoadingTime, 0.0f);
    if (std::string(c.name) == "no setting table") {
      EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no SettingTable on SceneManager"), 1);
    }

    // Once per load: a cover shown again stays until the next load.
    cover->SetActive(true);
    // Longer than the 1.5 s setting, so a count still running would have lifted the cover again by
    // now.
    StepSeconds(2);
    EXPECT_TRUE(cover->activeSelf());
    // Calling the load callback directly starts a second count on the same panel without reopening
    // the scene.
    Panel().OnLevelWasLoaded(12);
    // Written after the callback, so the half second applies whichever case is running, including
    // the one without a table. The 0.6 s step then passes it by a tenth.
    Panel().m_LoadingStaticTime = 0.5f;
    StepSeconds(0.6);
    EXPECT_FALSE(cover->activeSelf());
  }
}

TEST_F(MyInfoTest, TheTutorialTextsOpenWhenTheCoverLifts) {
  // One combination of the two tutorial flags, with the tip ids expected in order and the label
  // text left at the end.
  struct Case {
    const char* name;
    bool tutorial, skillEnchant;
    V tips;
    const char* label;
  };
  const Case cases[] = {
      {"none", false, false, {}, ""},
      {"the my-info tutorial", true, false, {"53"}, "tip 53"},
      {"the skill enchant tutorial", false, true, {"61"}, "tip 61"},
      {"both: the later text wins", true, true, {"53", "61"}, "tip 61"},
  };
  const std::string box = "Tutorial_TextBox/Camera";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bare name is the running record of requested tips, kept outside this test; c.tips is the
    // expectation. Without clearing, the ids of an earlier round would still be in it.
    tips.clear();
    so().m_TutorialIndex = "";
    // Box and label are put back to hidden and blank, so a round cannot pass on what the one
    // before left behind. Both lookups are guarded because the objects may not be found yet.
    if (engine::GameObject* camera = At(box)) camera->SetActive(false);
    if (engine::GameObject* tip = At(box + "/Anchor/TutorialTip/Panel_Tip/Label_tip"))
      tip->GetComponent<engine::UILabel>()->text = "";
    so().g_MyRoomTutorial = c.tutorial;
    so().g_MyRoomSkillEnchantTutorial = c.skillEnchant;
    ASSERT_TRUE(Open());
    EXPECT_TRUE(tips.empty());  // not before the cover lifts
    // Enough to pass the 1.5 s the cover stays up, after which the tips are due.
    StepSeconds(2);
    // Order matters: with both flags set the ids must arrive as 53, then 61, which is why the
    // label ends as "tip 61".
    EXPECT_EQ(tips, c.tips);
    EXPECT_EQ(ShownSelf(box), !c.tips.empty());
    EXPECT_EQ(Text(box + "/Anchor/TutorialTip/Panel_Tip/Label_tip"), c.label);
    // The index follows the last tip opened, so both flags give "61". With none it keeps the empty
    // text set above; back() must not be called on an empty list.
    EXPECT_EQ(so().m_TutorialIndex, c.tips.empty() ? "" : c.tips.back());
  }
}

// "M" and "F" each hide the other model. Any other value, tried here with "X" and an empty text,
// hides neither, so both stay visible.
TEST_F(MyInfoTest, CreationShowsTheModelOfTheGenderAndClearsTheStatusFlag) {
  struct Case {
    const char* gender;
    bool male, female;
  };
  for (const Case& c :
       {Case{"M", true, false}, Case{"F", false, true}, Case{"X", true, true}, Case{"", true, true}}) {
    SCOPED_TRACE(c.gender);
    so().CharacterGender = c.gender;
    // Raised first, so that finding it false after opening shows the screen cleared it.
    CCharacterStatusInfo::bCanShow = true;
    ASSERT_TRUE(Open());
    EXPECT_EQ(ShownSelf("Male"), c.male);
    EXPECT_EQ(ShownSelf("Female"), c.female);
    EXPECT_FALSE(CCharacterStatusInfo::bCanShow);
    // Whatever the gender, the screen starts on the FishingEquip selection.
    EXPECT_EQ(Panel().eNowSelectPanel, cMyRoomPanel::MyRoomPanel::FishingEquip);
  }
}

TEST_F(MyInfoTest, TheStatButtonScrollsTheStatListBackWithOneAction) {
  ASSERT_TRUE(Open());
  cMyRoomPanel& panel = Panel();
  panel.Awake();  // a second creation call adds nothing
  engine::UIButton* button = panel.statBtn.get();
  ASSERT_NE(button, nullptr);
  int actions = 0;
  // Adds one per handler with this name. A creation call that appended without checking would
  // bring the sum to 2, and one click would run the action twice.
  for (const engine::EventDelegate& d : button->onClick) actions += d.name() == "statBtnEvent";
  EXPECT_EQ(actions, 1);
  auto* list = panel.statPanel->GetComponent<engine::UIPanel>();
  // Both axes start away from zero, so the zeros below can only come from the click handler.
  list->clipOffset = {12.0f, -40.0f};
  // Runs the button's handler list directly, without going through input or hit testing.
  engine::EventDelegate::Execute(button->onClick);
  EXPECT_EQ(list->clipOffset.x, 0.0f);
  EXPECT_EQ(list->clipOffset.y, 0.0f);
}

TEST_F(MyInfoTest, TheInterfaceReachesTheOpenScreenAndAnswersDefaultsWithoutIt) {
  ASSERT_TRUE(Subsystems::IsInstalled<IMyInfoScreen>());
  // This reference is taken before a screen exists and used again after Open(), so the object
  // behind it has to outlive the change.
  IItemDetailPopup& detail = Subsystems::Get<IItemDetailPopup>();
  // One object fills the two roles that span components and answers for the my-info screen's
  // requests; the screen's controller fills the other three while it lives.
  auto* one = dynamic_cast<InventorySubsystem*>(&detail);
  ASSERT_NE(one, nullptr);
  // The roles are compared after casting to the concrete class, since different interface bases of
  // one object may sit at different addresses.
  EXPECT_EQ(dynamic_cast<InventorySubsystem*>(&Subsystems::Get<IIngameItemPopup>()), one);
  for (eScene scene : {eScene::SCENE_MY_ROOM_INFO, eScene::SCENE_MYITEM_INFO})
    EXPECT_EQ(dynamic_cast<InventorySubsystem*>(&AskingScreens::For(scene)), one) << eSceneName(scene);

  EXPECT_EQ(&Subsystems::Get<IMyInfoScreen>(), &IMyInfoScreen::StandIn());  // no screen
  EXPECT_EQ(Subsystems::Get<IMyInfoScreen>().SelectedCategory(), "");
  EXPECT_TRUE(detail.EquipNoEquip());
  Subsystems::Get<IMyInfoScreen>().SetSelectedCategory("4");  // nothing to set: no screen
  detail.HideDetailPopup();

  ASSERT_TRUE(Open());
  IMyInfoScreen& inventory = Subsystems::Get<IMyInfoScreen>();
  IMyItemReplies& replies = Subsystems::Get<IMyItemReplies>();
  EXPECT_EQ(dynamic_cast<cMyRoomPanel*>(&inventory), &Panel());
  EXPECT_EQ(dynamic_cast<cMyRoomPanel*>(&replies), &Panel());
  EXPECT_EQ(dynamic_cast<cMyRoomPanel*>(&Subsystems::Get<IInventoryGrid>()), &Panel());
  // Written through the interface, then read from the panel field and back through the interface,
  // so both views must share one value.
  inventory.SetSelectedCategory("5");
  EXPECT_EQ(Panel().mSelectedCategory, "5");
  EXPECT_EQ(inventory.SelectedCategory(), "5");
  // False comes first because true is also the answer given without a screen; only the change away
  // from it shows that the value is really stored. The second write is then read from the panel's
  // own field.
  detail.SetEquipNoEquip(false);
  EXPECT_FALSE(detail.EquipNoEquip());
  detail.SetEquipNoEquip(true);
  EXPECT_TRUE(Panel().bEquipNoEquip);
  // The popup is shown first, so the hide call has something visible to undo.
  Panel().oPanelPopup1->SetActive(true);
  detail.HideDetailPopup();
  EXPECT_FALSE(Panel().oPanelPopup1->activeSelf());
  replies.SellMyItem();
  replies.BuyInventory();
  replies.RepairOk();

  // A list answer or a take-off redraw for an object that is no item panel is said once and
  // draws nothing.
  engine::LogCapture log;
  IIngameItemPopup& ingame = Subsystems::Get<IIngameItemPopup>();
  // A bare object with no children. It must still have none after both list calls, which shows
  // that nothing was drawn into it.
  engine::GameObject* itemPanel = engine::GameObject::Create("PanelAccesory");
  ingame.CreateIngameItemPenal(*itemPanel);
  ingame.CreateIngameSupplyPenal(*itemPanel);
  EXPECT_EQ(itemPanel->childCount(), 0);
  ingame.IngameUnWearAcc(*itemPanel);
  ingame.IngameUnWearAcc(*itemPanel);
  // Four calls were made on this one object, two list answers and two take-off redraws, yet the
  // message may appear only once.
  EXPECT_EQ(log.Count("is no fishing-scene item panel"), 1);
  EXPECT_EQ(log.Count("IMyItemReplies.SellMyItem"), 0);
}

TEST_F(MyInfoTest, TheSceneBindsEveryReferenceAndHoldsWhatTheScreenLooksUp) {
  ASSERT_TRUE(Open());
  using P = cMyRoomPanel;
  // Pairs a panel field with its name as text, since a member pointer cannot print itself when a
  // check fails. The unqualified Ref is this local type; P::Ref is the panel's own reference type.
  struct Ref {
    const char* name;
    P::Ref P::*field;
  };
  const Ref refs[] = {{"OscrollBar1", &P::OscrollBar1},
                      {"OscrollBar2", &P::OscrollBar2},
                      {"OscrollBar3", &P::OscrollBar3},
                      {"OscrollBar4", &P::OscrollBar4},
                      {"m_ScrollBar5", &P::m_ScrollBar5},
                      {"EquipPanel", &P::EquipPanel},
                      {"UsePanel", &P::UsePanel},
                      {"CosPanel", &P::CosPanel},
                      {"SkillPanel", &P::SkillPanel},
                      {"m_CouponPenal", &P::m_CouponPenal},
                      {"Hair", &P::Hair},
                      {"Rod", &P::Rod},
                      {"FishingLine", &P::FishingLine},
                      {"SkillUp", &P::SkillUp},
                      {"Upper", &P::Upper},
                      {"Float", &P::Float},
                      {"Bait", &P::Bait},
                      {"Pants", &P::Pants},
                      {"SkillLeftRight", &P::SkillLeftRight},
                      {"Accesory", &P::Accesory},
                      {"GroundBait", &P::GroundBait},
                      {"SkillDown", &P::SkillDown},
                      {"oItemSlot1", &P::oItemSlot1},
                      {"oItemSlot2", &P::oItemSlot2},
                      {"oItemSlot3", &P::oItemSlot3},
                      {"oItemSlot4", &P::oItemSlot4},
                      {"oItemSlot5", &P::oItemSlot5},
                      {"OEquip", &P::OEquip},
                      {"ONoEquip", &P::ONoEquip},
                      {"OUse", &P::OUse},
                      {"ONoUse", &P::ONoUse},
                      {"OCos", &P::OCos},
                      {"ONoCos", &P::ONoCos},
                      {"OSkill", &P::OSkill},
                      {"ONoSkill", &P::ONoSkill},
                      {"m_Coupon", &P::m_Coupon},
                      {"m_NoCoupon", &P::m_NoCoupon},
                      {"oPanelPopup1", &P::oPanelPopup1},
                      {"oPanelPopup2", &P::oPanelPopup2},
                      {"oPanelPopup3", &P::oPanelPopup3},
                      {"oPanelPopup4", &P::oPanelPopup4},
                      {"m_UpSkillLevObj", &P::m_UpSkillLevObj},
                      {"m_LeftRightSkillLevObj", &P::m_LeftRightSkillLevObj},
                      {"m_DownSkillLevObj", &P::m_DownSkillLevObj},
                      {"m_UpSkillCurLevObj", &P::m_UpSkillCurLevObj},
                      {"m_UpSkillNextLevObj", &P::m_UpSkillNextLevObj},
                      {"m_LeftRightSkillCurLevObj", &P::m_LeftRightSkillCurLevObj},
                      {"m_LeftRightSkillNextLevObj", &P::m_LeftRightSkillNextLevObj},
                      {"m_DownSkillCurLevObj", &P::m_DownSkillCurLevObj},
                      {"m_DownSkillNextLevObj", &P::m_DownSkillNextLevObj},
                      {"m_UpSkillTimeObj", &P::m_UpSkillTimeObj},
                      {"m_UpSkillCollTimeObj", &P::m_UpSkillCollTimeObj},
                      {"m_UpSkillNextTimeObj", &P::m_UpSkillNextTimeObj},
                      {"m_UpSkillNextCollTimeObj", &P::m_UpSkillNextCollTimeObj},
                      {"m_LeftRightSkillTimeObj", &P::m_LeftRightSkillTimeObj},
                      {"m_LeftRightCollTimeObj", &P::m_LeftRightCollTimeObj},
                      {"m_LeftRightSkillNextTimeObj", &P::m_LeftRightSkillNextTimeObj},
                      {"m_LeftRightSkillNextCollTimeObj", &P::m_LeftRightSkillNextCollTimeObj},
                      {"m_DownSkillTimeObj", &P::m_DownSkillTimeObj},
                      {"m_DownSkillCollTimeObj", &P::m_DownSkillCollTimeObj},
                      {"m_DownSkillNextTimeObj", &P::m_DownSkillNextTimeObj},
                      {"m_DownSkillNextCollTimeObj", &P::m_DownSkillNextCollTimeObj},
                      {"m_SkillEnchantGold", &P::m_SkillEnchantGold},
                      {"m_SkillEnchantCoupon", &P::m_SkillEnchantCoupon},
                      {"m_IconGrade1", &P::m_IconGrade1},
                      {"m_IconGrade2", &P::m_IconGrade2},
                      {"m_IconGrade3", &P::m_IconGrade3},
                      {"m_IconGrade4", &P::m_IconGrade4},
                      {"m_IconGrade5", &P::m_IconGrade5},
                      {"m_ItemPenalRod", &P::m_ItemPenalRod},
                      {"m_ItemPenalFloat", &P::m_ItemPenalFloat},
                      {"m_ItemPenalAcc", &P::m_ItemPenalAcc},
                      {"m_ItemPenalBait", &P::m_ItemPenalBait},
                      {"m_ItemPenalFishingGut", &P::m_ItemPenalFishingGut},
                      {"m_ItemPenalGbait", &P::m_ItemPenalGbait},
                      {"m_ItemPenalHair", &P::m_ItemPenalHair},
                      {"m_ItemPenalPants", &P::m_ItemPenalPants},
                      {"m_ItemPenalUpper", &P::m_ItemPenalUpper},
                      {"m_ItemPenalParent", &P::m_ItemPenalParent},
                      {"statPanel", &P::statPanel}};
  // Uses a non-fatal check, so one run lists the name of each unbound reference instead of
  // stopping at the first.
  for (const Ref& r : refs) EXPECT_NE((Panel().*r.field).get(), nullptr) << r.name;
  // Checked apart from the table because it refers to a button component, not to a game object
  // like the fields listed there.
  EXPECT_NE(Panel().statBtn.get(), nullptr);
  EXPECT_NE(Panel().statPanel->GetComponent<engine::UIPanel>(), nullptr);
  // A grid passes if at least one of the five list panels has it as a child; which panel holds it
  // is not fixed here.
  for (const char* grid : {"UIGrid", "UIGrid2", "UIGrid3", "UIGrid4", "UIGrid5"}) {
    bool found = false;
    for (auto list : {&P::EquipPanel, &P::UsePanel, &P::CosPanel, &P::SkillPanel, &P::m_CouponPenal})
      found = found || (Panel().*list)->Child(grid);
    EXPECT_TRUE(found) << grid;
  }
  for (int i = 1; i <= 5; ++i) {
    // The array is zero-based while i counts as the slot names do, so i = 3 looks at slot[2],
    // which is oItemSlot3, and a failure prints 3.
    const P::Ref* slot[] = {&Panel().oItemSlot1, &Panel().oItemSlot2, &Panel().oItemSlot3,
                            &Panel().oItemSlot4, &Panel().oItemSlot5};
    EXPECT_NE((*slot[i - 1])->Child("PanelDur"), nullptr) << i;
  }
  // The popups start hidden; the equipment list's marker is the one shown.
  for (auto popup : {&P::oPanelPopup1, &P::oPanelPopup2, &P::oPanelPopup3, &P::oPanelPopup4})
    EXPECT_FALSE((Panel().*popup)->activeSelf());
  EXPECT_TRUE(Panel().OEquip->activeSelf());
  EXPECT_FALSE(Panel().OUse->activeSelf());
  // The icon is the one child whose name differs from panel to panel, so it is kept beside the
  // field; the remaining child names are shared.
  struct WornPanel {
    P::Ref P::*field;
    const char* icon;
  };
  const WornPanel panels[] = {{&P::m_ItemPenalRod, "ItemRod"},
                              {&P::m_ItemPenalFloat, "ItemFloat"},
                              {&P::m_ItemPenalHair, "ItemHair"},
                              {&P::m_ItemPenalUpper, "ItemUpper"},
                              {&P::m_ItemPenalPants, "ItemPants"},
                              {&P::m_ItemPenalAcc, "ItemAccessory"},
                              {&P::m_ItemPenalFishingGut, "ItemFishinggut"},
                              {&P::m_ItemPenalBait, "ItemBait"},
                              {&P::m_ItemPenalGbait, "ItemGbait"}};
  for (const WornPanel& w : panels) {
    engine::GameObject& panel = *(Panel().*w.field);
    // Ten children are looked up per panel; for the rod the icon path becomes "Item/ItemRod". The
    // literals are wrapped in std::string because a braced list in a range-for needs a single
    // element type.
    for (const std::string& child :
         {std::string("Icon_grade"), "Item/" + std::string(w.icon), std::string("Icon_repair"),
          std::string("PanelDur/NowDur"), std::string("PanelDur/MaxDur"), std::string("PanelDur/DurSlash"),
          std::string("Enchant"), std::string("Sprite (Icon_Synth_Star)"),
          std::string("Panel_upgrade/Label_num"), std::string("Sprite (icon_max)")})
      EXPECT_NE(panel.Child(child), nullptr) << panel.name() << "/" << child;
  }
  // These are found by path from the scene rather than through a panel field, so renaming or
  // moving one breaks the lookup without unbinding any reference checked above.
  for (const char* path :
       {"Male", "Female", "UI/Camera/Anchor/Panel_topright_btn/btn3/Background",
        "Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_Tip/Label_tip", "WaitLoading/Camera"})
    EXPECT_NE(At(path), nullptr) << path;
}

}  // namespace
