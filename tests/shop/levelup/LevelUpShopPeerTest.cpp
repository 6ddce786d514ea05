/*
 * Plays the level-up shop from start to finish against a scripted test peer: the list request, a
 * product click, then the detail with its stats. The screen is read only after StepUntilAnswered
 * reports that the answer came. The test ends by requiring that no error was logged and that the
 * peer met no request it had no script for.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "progress/PeerFixture.h"
#include "shop/levelup/ClickLeveShopPenal.h"
#include "shop/levelup/LevUpShopDataInfo.h"
#include "shop/requests/ShopPackets.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

namespace {

constexpr const char* kOverlay = "Item_LevelUp_Shop/";
constexpr const char* kPanel =
    "Item_LevelUp_Shop/Camera/Anchor - Center/Window Root/UIPanel (Clipped View)/UIGrid/p_rod_002";
constexpr const char* kPopup = "Item_LevelUp_Shop/PanelItemList/Panel_Package_popup2/";

// The whole client from its persistent scene against the test peer's shop answers.
class LevelUpShopPeerTest : public testenv::PeerTest {
 protected:
  void SetUp() override {
    PeerTest::SetUp();
    StartWith("quests.json");
  }
  // The item list is static and would carry over into the next test, so it is emptied before the
  // base fixture closes down.
  void TearDown() override {
    LevUpShopDataInfo::ResetForTests();
    PeerTest::TearDown();
  }
};

TEST_F(LevelUpShopPeerTest, TheLevelUpShopOpensAndAProductShowsItsDetailAgainstThePeer) {
  // Created before the first request so that errors from the whole run are counted at the end.
  engine::LogCapture log;
  Subsystems::Get<IShop>().SendLevShop();
  ASSERT_TRUE(testenv::StepUntilAnswered());
  EXPECT_TRUE(testenv::ShownSelf(std::string(kOverlay) + "Camera"));
  ASSERT_NE(testenv::At(kPanel), nullptr);
  EXPECT_EQ(testenv::LabelText(std::string(kPanel) + "/LabelAfterGold"), "2800");

  engine::Runtime::Get().StepSeconds(0.6);
  testenv::At(kPanel)->GetComponent<ClickLeveShopPenal>()->OnClick();
  ASSERT_TRUE(testenv::StepUntilAnswered());
  // The click takes two round trips: the content answer itself triggers the stats request. With a
  // single wait the attack line checked below could still be missing.
  ASSERT_TRUE(testenv::StepUntilAnswered());
  EXPECT_TRUE(testenv::ShownSelf(kPopup));
  EXPECT_EQ(testenv::LabelText(std::string(kPopup) + "Myinfo_itemblock_supply/Label_AfterGold"), "2800");
  EXPECT_EQ(testenv::LabelText(std::string(kPopup) + "PanelDur/MaxDur"), "150");
  EXPECT_TRUE(
      testenv::ShownSelf(std::string(kPopup) + "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/LabelStat0"));
  // The discounted price, the same "2800" shown in the panel and the popup, becomes the current
  // item's price.
  EXPECT_EQ(SharedObject2::GetInstance()->g_CurrItemPrice, "2800");

  // The package shop's lists are answered; their screen is not built yet.
  ShopPackets::SendPackageList();
  ShopPackets::SendPackageItemList("pkg_starter");
  ASSERT_TRUE(testenv::StepUntilAnswered());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
  EXPECT_TRUE(server.Unscripted().empty());
}

}  // namespace
