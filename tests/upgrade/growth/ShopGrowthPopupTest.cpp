/*
 * Drives the shop scene's growth popup from click to answer. SetUp loads the scene and hands the
 * fake shop the two growth buttons and the popup found there. Click readies a button, presses it
 * and returns the requests sent; Answer then feeds the reply straight to the analyzer's handler.
 * The reply from ShopAnswer holds growth blocks but no name or grade, so those reach the popup
 * through the shared so() fields that the click fills. A test that reads the popup must therefore
 * click before it answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "support/fakes/FakeShop.h"
#include "upgrade/MyInfoGrowthFixture.h"
#include "upgrade/growth/ClickGrowInfoBtn.h"
#include "upgrade/growth/ClickItemGrowInfoBtn.h"

namespace growthtest {
namespace {

const std::string kShopPopup = "UI/Panel_UpgradeDetail";
const std::string kDetailButton = "UI/PanelItemList/Panel_Package_popup2/Button_maxupgrade";
const std::string kPackageButton = "UI/PanelItemList/Panel_Package_popup3/Button_maxupgrade";

// The shipped shop scene with a stand-in shop that hands over its two growth buttons and popup.
class ShopGrowthPopup : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the steps below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    InstallUpgrade();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    analyzer = engine::GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
    // The analyzer is created before the scene is loaded and must outlive the load, because Answer
    // calls it afterwards.
    engine::DontDestroyOnLoad(analyzer->gameObject());
    auto op = engine::Scenes::LoadSceneAsync("Scene_shop_RE");
    // The load finishes over several frames. Ten steps bound the wait, so a load that never ends
    // fails the assertion below and does not hang the run.
    for (int i = 0; i < 10 && !op->isDone; ++i) Step();
    Step();
    ASSERT_TRUE(op->succeeded);
    NameTheStats();
    shop->detailGrowthButton = At(kDetailButton);
    shop->packageGrowthButton = At(kPackageButton);
    shop->upgradeDetailPopup = At(kShopPopup);
    ASSERT_NE(shop->detailGrowthButton, nullptr);
    ASSERT_NE(shop->packageGrowthButton, nullptr);
    ASSERT_NE(shop->upgradeDetailPopup, nullptr);
  }
  void Answer(json body) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_item_growth_info_ok", body));
  }
  /// Readies `button` for `item` as the shop does and clicks it; the requests sent.
  std::vector<std::string> Click(const std::string& button, const std::string& item,
                                 const std::string& grade) {
    Subsystems::Get<IUpgrade>().SetMaxGrowthButton(*At(button), item, "Sea Crown", grade);
    return ClickSending(*At(button)->GetComponent<ClickItemGrowInfoBtn>());
  }
  // The two blocks differ in all their numbers (0, 3, 1 against 30, 40, 9), so a value drawn from
  // base_growth cannot pass for one from max_growth.
  static json ShopAnswer() {
    return {{"base_growth", Block("0", "3", "1")}, {"max_growth", Block("30", "40", "9")}};
  }

  testenv::FakeShop* shop = nullptr;
  PacketAnalyzer_fishing* analyzer = nullptr;
};

TEST_F(ShopGrowthPopup, AClickAsksForTheItemWithoutTheCharacter) {
  so().SendScene = eScene::SCENE_SHOP_INFO;
  // The whole text is compared, so an added character id or a changed key order fails too.
  EXPECT_EQ(Click(kDetailButton, "hair_002", "2"),
            std::vector<std::string>{
                R"({"category":"Fnd","req_id":"prod_item_growth_info","item_id":"hair_002"})"});
  EXPECT_EQ(so().g_ShopDetailItemID, "hair_002");
  EXPECT_EQ(so().g_ShopDetailItemKName, "Sea Crown");
  EXPECT_EQ(so().g_ShopDetailItemGrade, "2");
  EXPECT_EQ(so().SendScene, eScene::SCENE_SHOP_INFO);
}

TEST_F(ShopGrowthPopup, OnlyTheHighestLevelReachesThePopup) {
  engine::LogCapture log;  // the scene holds every object the popup is drawn into
  Click(kDetailButton, "hair_002", "2");
  Answer(ShopAnswer());
  EXPECT_TRUE(ShownSelf(kShopPopup));
  EXPECT_EQ(Text(kShopPopup + "/Label_ItemName"), "Sea Crown");
  EXPECT_EQ(Text(kShopPopup + "/Label_num"), "30");
  EXPECT_EQ(ShownRows(kShopPopup + "/" + kStatRows), "Atk[FEA032]40|Gold[FEA032]9");
  // The bracketed name belongs to the scene object and stays the same for all grades; what the
  // grade changes is the sprite it draws.
  EXPECT_EQ(Sprite(kShopPopup + "/Sprite (itembox_rare)"), "itembox_rare");
  EXPECT_EQ(Sprite(kShopPopup + "/SpriteGrade"), "Detail_icon_rare");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing"), 0);
}

TEST_F(ShopGrowthPopup, GradeOneAndUnknownGradesGetTheNormalFrameUnlikeTheOwnedPopup) {
  struct Case {
    const char* grade;
    const char* shopFrame;
    const char* ownedFrame;
  };
  // Grades "1" and "7" are where the two popups part: the shop falls back to the normal frame,
  // while the owned popup's lookup gives itembox_legend and noEquip.
  for (const Case& c : std::vector<Case>{{"0", "itembox_normal", "itembox_normal"},
                                         {"1", "itembox_normal", "itembox_legend"},
                                         {"2", "itembox_rare", "itembox_rare"},
                                         {"3", "itembox_unique", "itembox_unique"},
                                         {"7", "itembox_normal", "noEquip"}}) {
    Click(kDetailButton, "hair_002", c.grade);
    Answer(ShopAnswer());
    EXPECT_EQ(Sprite(kShopPopup + "/Sprite (itembox_rare)"), c.shopFrame) << c.grade;
    EXPECT_EQ(ClickGrowInfoBtn::GetGradeSpriteName(c.grade), c.ownedFrame) << c.grade;
  }
}

TEST_F(ShopGrowthPopup, ThePackageFlagPicksTheSingleItemPanelsButton) {
  Click(kDetailButton, "hair_002", "2");
  // One click serves three answers. Going back to true after false shows that the flag is read
  // anew at each answer and not kept from the first.
  for (bool package : {true, false, true}) {
    so().g_IsPackage = package;
    Answer(ShopAnswer());
  }
  EXPECT_EQ(shop->growthButtonsAsked, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(ShownSelf(kShopPopup));
}

}  // namespace
}  // namespace growthtest
