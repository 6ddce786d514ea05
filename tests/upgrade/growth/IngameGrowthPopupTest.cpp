/*
 * Runs the growth popup of the fishing scene from answers alone, first with a built answer and
 * then with the sample set stored in the assets. An answer fills and opens the popup, tab clicks
 * redraw its lower list, and a grow answer leads on to the release display. Text is read back by
 * object path, so these tests also pin the scene's layout.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/records/CMyItemDetailInfo.h"
#include "data/CConvertKorean.h"
#include "platform/Log.h"
#include "upgrade/IngameGrowthFixture.h"
#include "upgrade/MyInfoGrowthFixture.h"
#include "upgrade/growth/ClickNextTabMaxTab.h"

namespace growthtest {
namespace {

// The sample set's answer to `reqId` (the `index`-th of a list).
json SampleAnswer(const std::string& reqId, int index = 0) {
  // An entry may be one exchange or a list of them; index matters just for a list. The lookups use
  // at(), so a missing request, index or "answer" throws and fails the test.
  std::ifstream in(std::string(TW_ASSETS_DIR) + "/peers/road.json");
  const json set = json::parse(in);
  const json& entry = set.at(reqId);
  return (entry.is_array() ? entry.at(index) : entry).at("answer");
}

class IngameGrowthPopup : public IngameGrowth {
 protected:
  void SetUp() override {
    IngameGrowth::SetUp();
    // A fatal assertion in the base set-up returns from that function alone, so this check stops
    // the rest from running on a half-built scene.
    if (HasFatalFailure()) return;
    NameTheStats();
  }
  static std::string Popup(const std::string& part) { return kIngamePopup + part; }
  static void ClickTab(const std::string& tab) {
    engine::Runtime::Get().StepSeconds(0.6);
    testenv::At(Popup("Panel_UpgradeNext/") + tab)->GetComponent<ClickNextTabMaxTab>()->OnClick();
  }
  static std::string NextRows() { return ShownRows(Popup("Panel_UpgradeNext/") + kStatRows); }
};

TEST_F(IngameGrowthPopup, TheFishingScenesItemPopupOpensItsOwnGrowthPopupAndTabs) {
  engine::LogCapture log;  // the scene holds every object the popup is drawn into
  Answer("myitem_growth_info_ok", OwnedAnswer("hair_002", "12", "1", "4"));
  EXPECT_TRUE(ShownSelf(kIngamePopup.substr(0, kIngamePopup.size() - 1)));
  // Experience 1 of 4 needed gives 25 percent.
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Progress Bar/Label_num")), "25");
  EXPECT_EQ(NextRows(), "Atk[FEA032]7|Gold[FEA032]2");
  ClickTab("Panel_Max");
  EXPECT_EQ(NextRows(), "Atk[FEA032]40|Gold[FEA032]9");
  ClickTab("Panel_Next");
  EXPECT_EQ(NextRows(), "Atk[FEA032]7|Gold[FEA032]2");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing"), 0);
}

TEST_F(IngameGrowthPopup, TheSampleSetsAnswersDrawTheGrowthHairAndTheRelease) {
  Answer("myitem_growth_info_ok", SampleAnswer("myitem_growth_info", 0));
  EXPECT_EQ(Text(Popup("Label_ItemName")), "Captain Cap");
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Label_num")), "10");
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Progress Bar/Label_num")), "25");
  EXPECT_EQ(testenv::LabelText(Popup("Panel_UpgradeNow/") + kStatRows + "LabelStat2"),
            "Tide Luck: rarer fish bite more often.");
  Answer("myitem_growth_info_ok", SampleAnswer("myitem_growth_info", 1));
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Label_num")), "100");
  EXPECT_EQ(Text(Popup("Panel_UpgradeNow/Progress Bar/Label_num")), "100");

  Answer("exec_grow_costume_ok", SampleAnswer("exec_grow_costume"));
  // Fatal on purpose: the next check indexes the first element, which must exist.
  ASSERT_EQ(release->m_GrowCostumeDataList.size(), 1u);
  EXPECT_EQ(release->m_GrowCostumeDataList[0].m_Parts, "5");
  EXPECT_TRUE(ReleaseShown());
}

}  // namespace
}  // namespace growthtest
