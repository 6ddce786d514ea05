// Every object the ranking scene's and the event ranking popup's code looks up is in their scene
// and row files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scenes.h"
#include "platform/UIScrollView.h"
#include "social/ranking/RankingFixture.h"
#include "social/ranking/event/AquaEventRanking.h"
#include "social/ranking/prev/ClickBeforRanking.h"

namespace rankingtest {
namespace {

// Adds nothing to RankingTest; the empty subclass gives these cases a suite name of their own, and
// each case decides itself whether and when to open a scene.
class RankingSceneFiles : public RankingTest {};

// Two kinds of lookup are covered: references that the opened scene's components hold, and objects
// reached by path. Opening is an ASSERT because everything after it reads from the running scene.
TEST_F(RankingSceneFiles, TheRankingSceneHoldsWhatItsCodeLooksUp) {
  ASSERT_TRUE(Open());
  const RankingManager& m = Manager();
  EXPECT_TRUE(m.m_RankingGrid && m.m_MyRankingInfo && m.m_RankingRewardItemGrid && m.m_DragPanel);
  const RankingDataInfo& d = Records();
  EXPECT_TRUE(d.m_UIFishParent && d.m_UIRankParent && d.m_StageParent);
  // Paths the code reaches by text, so a renamed object would compile and then come back null at
  // run time. The loop below uses EXPECT and prints the path, so one run lists all the missing
  // ones.
  const std::vector<std::string> paths = {kTermGrid,
                                          kRewardGrid,
                                          kMyRow,
                                          kRecordGrid,
                                          kFishGrid,
                                          kStage + "/" + RankingDataInfo::kRankScroll,
                                          "Background_btn/Camera/Panel_userdata/Sprite (Lv.1)",
                                          "Background_btn/Camera/Panel_userdata/Sprite (Lv.10_1)",
                                          "Background_btn/Camera/Panel_userdata/Sprite (Lv.10_2)",
                                          "Background_btn/Camera/Panel_userdata/Sprite (main_bg_levelspace)",
                                          "Background_btn/Camera/Anchor/Panel_topright_btn/btn3/Background",
                                          kTabs + "Button_Friend",
                                          kTabs + "Button_All",
                                          kRecord + "Button_Cnt",
                                          kRecord + "Button_Rarity",
                                          kRecord + "Button_Height",
                                          kRecord + "Button_Week",
                                          kRecord + "Button_All",
                                          kRecord + "Button_Opening",
                                          "3D/Panel/Base_M/Orc/base_m01",
                                          "3D/Panel/Base_F/Orc/base_w"};
  for (const std::string& path : paths) EXPECT_NE(At(path), nullptr) << path;
  for (const char* child :
       {"LabelLV", "LabelUserName", "LabelUserScore", "LabelUserScore2", "LabelMyRank", "Sprite (txt_mine)"})
    EXPECT_NE(At(kMyRow + "/" + child), nullptr) << child;
  EXPECT_NE(engine::GameObject::Find(RankingDataInfo::kMyRowHolder)->Child(RankingDataInfo::kMyRow), nullptr);
  // The scroll view has to sit on the direct parent of the grid, not on the grid itself or higher
  // up.
  EXPECT_NE(At(kTermGrid)->parent()->GetComponent<engine::UIScrollView>(), nullptr);

  const ClickBeforRanking* prev = ClickBeforRanking::Find();
  ASSERT_NE(prev, nullptr);
  EXPECT_TRUE(prev->m_PenalParent && prev->m_BeforRankPopup && prev->m_MyRankObj && prev->m_UserPenal);
  // Unlike the term grid above, this lookup searches up through the parents, so the scroll view
  // need not be on the nearest one.
  EXPECT_NE(prev->m_PenalParent->GetComponentInParent<engine::UIScrollView>(), nullptr);
  for (const char* child : {"Sprite (txt_mine)", "LabelMyRank", "LabelUserScore", "LabelUserName", "LabelLV"})
    EXPECT_NE(prev->m_MyRankObj->Child(child), nullptr) << child;
  // Compares object identity, not just presence. Looking up a bare name yields a single object, so
  // a second object of that name elsewhere in the scene could satisfy the lookup with the wrong
  // holder.
  EXPECT_EQ(engine::GameObject::Find(RankingDataInfo::kMyRowHolder), At("UI/Camera/Anchor/UIPanel (Window)"))
      << "the record rankings' own row is still the one found by name";
}

TEST_F(RankingSceneFiles, TheEventAquariumHoldsWhatItsRankingPopupLooksUp) {
  ASSERT_TRUE(OpenEventAquarium());
  const AquaEventRanking* popup = AquaEventRanking::Find();
  ASSERT_NE(popup, nullptr);
  // Walks over pointers to the popup's references, so a new label is covered by adding it here.
  // The reference is tested before it is followed, so an unset one fails the expectation instead
  // of being dereferenced.
  for (const AquaEventRanking::Ref* ref :
       {&popup->m_MyRank, &popup->m_MyRankLvObj, &popup->m_MyRankName, &popup->m_MyRankPoint})
    EXPECT_TRUE(*ref && (*ref)->GetComponent<engine::UILabel>());
  EXPECT_TRUE(popup->m_UserRankObj && popup->m_RewardItemObj);
  for (const AquaEventRanking::Ref* grid : {&popup->m_UserRankParent, &popup->m_RankRewardParent}) {
    // An ASSERT, since the next line follows the reference to the grid's parent.
    ASSERT_TRUE(*grid);
    EXPECT_NE((*grid)->parent()->GetComponent<engine::UIScrollView>(), nullptr);
  }
  for (const std::string& path : {kEventWindow + "/Button_Reward", kEventWindow + "/Reward_False"})
    EXPECT_NE(At(path), nullptr) << path;
  EXPECT_NE(At(kEventButton)->GetComponentByName("ClickEventRanking"), nullptr);
}

TEST_F(RankingSceneFiles, TheReturnButtonLeadsBackToTheFishingSceneItCameFrom) {
  for (const char* before : {"Scene_Ingame", ""}) {
    SCOPED_TRACE(before);
    // The previous scene has to be set before Open, because the button's sprite is read right
    // after it. The expected sprite depends on whether that name is empty: "Scene_Ingame" gives
    // "icon_back".
    so().m_BeforScene = before;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Sprite("Background_btn/Camera/Anchor/Panel_topright_btn/btn3/Background"),
              std::string(before).empty() ? "btn_home" : "icon_back");
  }
}

TEST_F(RankingSceneFiles, TheHintsShowOnlyWhileASizeRankingIsOnShow) {
  for (const char* type : {"height", "cnt"}) {
    SCOPED_TRACE(type);
    // Chosen before Open so that the scene starts on this ranking. The scene is opened anew for
    // both types, and the three hints must agree: shown for "height", hidden for "cnt".
    so().SendRankType = type;
    ASSERT_TRUE(Open());
    const bool shown = std::string(type) == "height";
    for (const char* hint : {"Sprite1", "Sprite2", "Sprite3"})
      EXPECT_EQ(ShownSelf(kRecord + "Button_Opening/" + hint), shown);
  }
  Click(kRecord + "Button_Opening", "RankingOpening");
  EXPECT_FALSE(ShownSelf(kRecord + "Button_Opening/Sprite1"));
}

TEST_F(RankingSceneFiles, EachRowTemplateHasTheChildrenItsRowsUse) {
  // One template file and the names its rows look up. The names are passed to Child on the
  // instance's root, so they are relative to the row and not full scene paths.
  struct Tmpl {
    const char* path;
    std::vector<std::string> children;
  };
  const Tmpl templates[] = {
      {RankingManager::kRankRow,
       {"LabelRank", "LabelLV", "LabelLVFix", "LabelUserName", "LabelUserScore", "LabelUserScore2",
        "Sprite (txt_mine)", "Panel_Nomal", "Panel_Kakao", "Panel_Friend"}},
      {RankingManager::kRewardRow,
       {"Label_RankNum", "Sprite (Ranking_icon_reward1st)", "Label", "Sprite (itembox_normal)", "ItemCoupon",
        "ItemRod"}},
      {RankingDataInfo::kFishRow, {"FishPosition", "LabelUserName", "LabelUserScore"}},
      {AquaEventRanking::kUserRow, {"LabelLV", "LabelRank", "LabelUserName", "LabelUserScore"}},
      {AquaEventRanking::kRewardRow,
       {"Label_Ranking", "Label", "Sprite (itembox_normal)", "ItemCoupon", "ItemRod", "ItemFishinggut"}},
  };
  // Works from the template files and opens no ranking scene, so a missing child is reported
  // against the template's own path. The ASSERT keeps Child from being called on a null row.
  for (const Tmpl& t : templates) {
    SCOPED_TRACE(t.path);
    engine::GameObject* row = engine::Instantiate(engine::LoadTemplate(t.path));
    ASSERT_NE(row, nullptr);
    for (const std::string& child : t.children) EXPECT_NE(row->Child(child), nullptr) << child;
  }
}

}  // namespace
}  // namespace rankingtest
