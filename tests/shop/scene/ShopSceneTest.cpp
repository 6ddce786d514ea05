/*
 * Opens the shop scene and follows it from the requests sent at its start, through the answered
 * product list, to the grid being built and shown. Other tests cover the loading cover, the
 * character, the status button and the names the shop looks up. Shared state read at start, such
 * as currentAuto and CharacterGender, is set before Open(); fields of the opened shop are set
 * after it. Time moves by explicit steps, so a check between two steps sees a known frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/UIScrollView.h"
#include "shop/ShopFixture.h"

namespace {

using shoptest::kGrid;

// Adds nothing to the fixture and just gives these tests a suite name of their own.
class ShopScene : public shoptest::ShopTest {};

// Ends in a slash so that the names of the tab bar's pictures can be appended.
constexpr const char* kBar = "UI/Camera/Anchor/Panel_tap/";

TEST_F(ShopScene, StartSendsTheFiveRequestsAndTheirAnswersGoToTheShop) {
  for (bool autoFishing : {false, true}) {
    SCOPED_TRACE(autoFishing ? "auto fishing" : "by hand");
    // Must be set before Open(), because the scene's start already reads it to choose the list's
    // category and the preset tab.
    so().currentAuto = autoFishing;
    ASSERT_TRUE(Open());
    const std::vector<nlohmann::json> sent = Sent();
    ASSERT_EQ(sent.size(), 5u);
    const char* ids[] = {"basic_info", "supply_info", "stat_info", "prod_list", "equip_info"};
    // Compared by position, so the order of the requests is checked along with their names.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(sent[i]["req_id"], ids[i]) << i;
    // The whole text is compared, member order included. With auto fishing it ends in
    // "shop_ctg":"1"}, by hand in "shop_ctg":"0"}.
    EXPECT_EQ(SentTexts()[3], std::string(R"({"category":"Fnd","req_id":"prod_list","char_id":"c1",)") +
                                  R"("all_yn":"N","shop_ctg":")" + (autoFishing ? "1" : "0") + "\"}");
    EXPECT_EQ(so().GlobalShopCtg, autoFishing ? "1" : "0");
    // A reference to the live list, indexed as in ids above: 0 is basic_info, 1 supply_info, 3
    // prod_list and 4 equip_info.
    const auto& pending = so().m_SendPacketList;
    EXPECT_EQ(pending[0].m_Scene, eScene::SCENE_SHOP_INFO);
    EXPECT_EQ(pending[1].m_Scene, eScene::SCENE_SHOP_INFO);
    EXPECT_EQ(pending[4].m_Scene, eScene::SCENE_SHOP_INFO);
    // The list request names no screen: the slot the worn kit's request left decides.
    EXPECT_FALSE(pending[3].m_Scene.has_value());
    EXPECT_EQ(so().SendScene, eScene::SCENE_SHOP_INFO);
    EXPECT_FALSE(so().m_LevUpShop);
    // The supplies preset only with auto fishing; otherwise the bar stays as the scene has it.
    EXPECT_EQ(ShownSelf(std::string(kBar) + "UseItemSelect"), autoFishing);
    EXPECT_EQ(ShownSelf(std::string(kBar) + "Sprite (txt_supplies_on)"), autoFishing);
    EXPECT_EQ(ShownSelf(std::string(kBar) + "EquipSelect"), !autoFishing);
    EXPECT_EQ(ShownSelf(std::string(kBar) + "Sprite (txt_equipment_off)"), autoFishing);
    EXPECT_TRUE(ShownSelf(std::string(kBar) + "CostumeNoSelect"));

    AnswerList({Product("p_line_001", "1", "1", "0")});
    EXPECT_EQ(Shop().LShopInfo.size(), 1u);
    // The answer just stores the products and raises wait. The blocks are built in a later frame,
    // as the next test shows.
    EXPECT_TRUE(Shop().wait);
  }
}

TEST_F(ShopScene, TheListIsBuiltTheFrameAfterTheAnswerAndShownASecondAfterTheBuild) {
  ASSERT_TRUE(Open());
  AnswerList({Product("p_line_001", "1", "1", "0"), Product("p_rod_001", "0", "5", "2")});
  EXPECT_FALSE(ShownSelf(kGrid));
  // Still no blocks, although the answer has been handled: the build belongs to the next frame.
  EXPECT_EQ(At(kGrid)->childCount(), 0);
  Step();
  // Built, but never shown in the frame of the build.
  EXPECT_EQ(At(kGrid)->childCount(), 2);
  // The rod's block is named from its last two values, 5 and 2, at two digits each. The line's
  // block keeps the product id as its name.
  EXPECT_NE(At(std::string(kGrid) + "/0502"), nullptr);
  EXPECT_NE(At(std::string(kGrid) + "/p_line_001"), nullptr);
  EXPECT_FALSE(ShownSelf(kGrid));
  // Stops short of the full second, so the grid must still be hidden.
  engine::Runtime::Get().StepSeconds(0.9);
  EXPECT_FALSE(ShownSelf(kGrid));
  // An answer during the wait starts again: the new list is built and waits its own second.
  AnswerList({Product("p_bait_001", "2", "1", "0")});
  Step();
  EXPECT_EQ(At(kGrid)->childCount(), 1);
  // By now 1.4 s have passed since the first build but 0.5 s since the second. A wait that had not
  // been restarted would already have shown the grid.
  engine::Runtime::Get().StepSeconds(0.5);
  EXPECT_FALSE(ShownSelf(kGrid));
  // Brings the second list's wait to 1.1 s, past its own second.
  engine::Runtime::Get().StepSeconds(0.6);
  EXPECT_TRUE(ShownSelf(kGrid));
  EXPECT_FALSE(Shop().wait2);

  // An empty list removes the blocks and shows the empty grid a second later.
  AnswerList({});
  Step();
  EXPECT_EQ(At(kGrid)->childCount(), 0);
  engine::Runtime::Get().StepSeconds(1.1);
  EXPECT_TRUE(ShownSelf(kGrid));
}

TEST_F(ShopScene, TheLoadingCoverLiftsAfterItsSetTimeCountedOnlyWithoutTheFakeLoading) {
  struct Case {
    const char* name;
    bool fakeLoading;
    // The time the cover has to stay, copied to m_LoadingStaticTime. Zero stands for a missing
    // setting and lifts the cover at the first counted frame.
    float staticTime;
    // Engine time stepped before the checks: 1.2 is below the limit of 1.5 and 1.6 is above it.
    double seconds;
    bool lifted;
  };
  const Case cases[] = {
      {"the shipped 1.5 s, not yet", false, 1.5f, 1.2, false},
      {"the shipped 1.5 s", false, 1.5f, 1.6, true},
      {"no setting: the first frame", false, 0.0f, 0.02, true},
      {"paused by the fake loading", true, 0.0f, 3.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open());
    engine::GameObject* cover = At("WaitLoading/Camera");
    ASSERT_NE(cover, nullptr);
    cover->SetActive(true);
    so().showwaitloadingback = true;
    so().g_FakeLoadingFlag = c.fakeLoading;
    // Raised by hand instead of calling OnLevelWasLoaded, which would also load the 1.5 s setting
    // and so get in the way of the case's own time.
    Shop().m_SceneLoadDone = true;
    // Counting starts from zero here, so the frames that Open() may have run do not shorten the
    // wait.
    Shop().m_LoadingTime = 0;
    Shop().m_LoadingStaticTime = c.staticTime;
    engine::Runtime::Get().StepSeconds(c.seconds);
    // The cover, the shared flag and m_SceneLoadDone change together. In the fake loading case all
    // three stay as set even after 3 s with a limit of zero.
    EXPECT_EQ(cover->activeSelf(), !c.lifted);
    EXPECT_EQ(so().showwaitloadingback, !c.lifted);
    EXPECT_EQ(Shop().m_SceneLoadDone, !c.lifted);
    // Lowered inside the loop because the flag is shared state and would pause the count in
    // whatever opens the shop next.
    so().g_FakeLoadingFlag = false;
  }
}

TEST_F(ShopScene, TheSceneLoadReadsTheLoadingTimeSetting) {
  ASSERT_TRUE(Open());
  Shop().OnLevelWasLoaded(0);
  EXPECT_TRUE(Shop().m_SceneLoadDone);
  // The same 1.5 s that the cases of the previous test call the shipped time.
  EXPECT_FLOAT_EQ(Shop().m_LoadingStaticTime, 1.5f);
}

TEST_F(ShopScene, CreationShowsTheCharacterOfThePlayersGender) {
  struct Case {
    const char* gender;
    bool male, female;
  };
  // A gender that is neither "M" nor "F", here the empty text, leaves both characters shown.
  for (const Case& c : {Case{"M", true, false}, Case{"F", false, true}, Case{"", true, true}}) {
    // Set before Open() because the choice is made when the shop is created, not on later frames.
    so().CharacterGender = c.gender;
    ASSERT_TRUE(Open());
    EXPECT_EQ(ShownSelf("Male"), c.male) << c.gender;
    EXPECT_EQ(ShownSelf("Female"), c.female) << c.gender;
  }
}

TEST_F(ShopScene, TheStatusButtonScrollsTheStatusPanelBack) {
  ASSERT_TRUE(Open());
  auto* panel = At("UI/Camera/Anchor/Panel_Stat/Panel_StatList")->GetComponent<engine::UIPanel>();
  ASSERT_NE(panel, nullptr);
  // Moved off zero on both axes, so each check below needs the click to have reset that axis.
  panel->clipOffset = {3, -40};
  // Clicked through the controller's own reference, so the test also depends on that link being
  // set.
  Shop().statBtn->OnClick();
  EXPECT_EQ(panel->clipOffset.x, 0);
  EXPECT_EQ(panel->clipOffset.y, 0);
}

}  // namespace

namespace {

// Every object the shop looks up is in its scene and its block template, and the controller's
// references are set.
TEST_F(ShopScene, TheSceneAndTheBlockTemplateHoldWhatTheShopLooksUp) {
  ASSERT_TRUE(Open());
  std::vector<std::string> paths = {"Male", "Female", "WaitLoading/Camera", kGrid,
                                    "UI/Camera/Anchor/Panel_topright_btn/btn3/Background"};
  for (const char* o :
       {"EquipSelect",   "Sprite (txt_equipment_on)", "EquipNoSelect",   "Sprite (txt_equipment_off)",
        "UseItemSelect", "Sprite (txt_supplies_on)",  "UseItemNoSelect", "Sprite (txt_supplies_off)",
        "CostumeSelect", "Sprite (txt_cloth_on)",     "CostumeNoSelect", "Sprite (txt_cloth_off)",
        "SkillSelect",   "Sprite (txt_skill_on)",     "SkillNoSelect",   "Sprite (txt_skill_off)",
        "CouponSelect",  "Sprite (txt_coupon_on)",    "CouponNoSelect",  "Sprite (txt_coupon_off)"})
    paths.push_back(std::string(kBar) + o);
  // EXPECT rather than ASSERT, so one run names every missing path.
  for (const std::string& p : paths) EXPECT_NE(At(p), nullptr) << p;
  const CMyShopManager& shop = Shop();
  const CMyShopManager::Ref* refs[] = {
      &shop.m_ItemListPenal, &shop.mPanel,          &shop.OscrollBar,     &shop.m_Circle,
      &shop.m_ItemSlotRod,   &shop.m_ItemSlotFloat, &shop.m_ItemSlotHair, &shop.m_ItemSlotUpper,
      &shop.m_ItemSlotPants, &shop.m_ItemSlotAcc,   &shop.m_ItemSlotLine, &shop.m_ItemSlotBait,
      &shop.m_ItemSlotGbait, &shop.OEquip,          &shop.OUse,           &shop.OCos,
      &shop.OSkill,          &shop.statPanel};
  for (const CMyShopManager::Ref* r : refs) EXPECT_NE(r->get(), nullptr);
  EXPECT_NE(shop.statBtn.get(), nullptr);
  EXPECT_NE(At(kGrid)->GetComponentByName("ShopChildOptimize"), nullptr);
  // The item list must sit directly under the panel, not merely somewhere inside it.
  EXPECT_EQ(shop.m_ItemListPenal->parent(), shop.mPanel.get());

  engine::Template tmpl = engine::LoadTemplate("2D/Prefebs/Shop_Packageblock");
  // Stops the test when the template cannot be loaded, since the checks below need a block made
  // from it.
  ASSERT_TRUE(tmpl);
  engine::GameObject* block = engine::Instantiate(tmpl);
  // The names must match to the character, such as the dot at the end of "LabelLv.".
  for (const char* c : {"Label_num",
                        "Label_text",
                        "LabelLv.",
                        "LabelNowLv",
                        "Sprite (grade_normal)",
                        "Sprite (itembox_normal)",
                        "GradeLine",
                        "Sprite (icon_gold)",
                        "LabelItemName",
                        "Label",
                        "LabelParts",
                        "ItemRod",
                        "ItemFishinggut",
                        "ItemBait",
                        "ItemGbait",
                        "ItemFloat",
                        "ItemHair",
                        "ItemUpper",
                        "ItemPants",
                        "ItemAccessory",
                        "ItemSkill",
                        "ItemPackage",
                        "ItemCoupon"})
    EXPECT_NE(block->FindChild(c), nullptr) << c;
}

}  // namespace
