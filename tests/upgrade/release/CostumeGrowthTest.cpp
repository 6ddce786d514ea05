/*
 * Checks the costume growth exchange of the release step: the request the release button sends,
 * and what its success and failure answers do. A success replaces the release scene's costume
 * list, shows that scene and sets the landing release state, even when there are no entries. A
 * failure leaves the list, the screens and the state as they were. Tests that look for such an
 * effect first put the screens and the state to other values, so that leftovers cannot pass for
 * results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "upgrade/IngameGrowthFixture.h"

namespace growthtest {
namespace {

using nlohmann::json;

// The fixed numbers all differ from one another (1, 9, 30, 10, 20, 100, 90), so two fields swapped
// while reading an entry show up in the comparison.
json Entry(const std::string& part, const std::string& item, const std::string& growth) {
  return {{"parts", part},      {"issue_seq", "s-" + item}, {"item_id", item},       {"item_nm", "n-" + item},
          {"prev_growth", "1"}, {"curr_growth", growth},    {"next_growth", "9"},    {"max_growth", "30"},
          {"prev_exp", "10"},   {"curr_exp", "20"},         {"curr_max_exp", "100"}, {"prev_max_exp", "90"}};
}

// Folds an entry to part and item, such as "7:pants_1", so that one comparison covers order, count
// and duplicates.
std::vector<std::string> Items(const std::vector<GrowCostumeData>& list) {
  std::vector<std::string> items;
  for (const GrowCostumeData& e : list) items.push_back(e.m_Parts + ":" + e.m_ItemID);
  return items;
}

using CostumeGrowth = IngameGrowth;

TEST_F(CostumeGrowth, TheReleaseAsksWithTheCharacterFirstAndTheCatchOnShow) {
  GameDataObject::GetInstance()->m_sLastPlayID = "c1";
  // Drops packets queued before the click, so the size of 1 below counts the click's own request.
  so().m_SendPacketList.clear();
  engine::Runtime::Get().StepSeconds(0.6);
  release->OnClick();
  ASSERT_EQ(so().m_SendPacketList.size(), 1u);
  EXPECT_EQ(so().m_SendPacketList[0].m_PackData,
            R"({"char_id":"c1","category":"Fnd","req_id":"exec_grow_costume","fishing_seq":"9001"})");
}

TEST_F(CostumeGrowth, EntriesReachTheReleaseSceneInTheServersOrderDuplicatesKept) {
  // Sorting by part would move "7" behind the two "5" entries, and keying by part would lose one
  // of the hair items; the expected list rules out both.
  Answer(
      "exec_grow_costume_ok",
      {{"growth_info", {Entry("7", "pants_1", "4"), Entry("5", "hair_1", "3"), Entry("5", "hair_2", "6")}}});
  EXPECT_EQ(Items(release->m_GrowCostumeDataList),
            (std::vector<std::string>{"7:pants_1", "5:hair_1", "5:hair_2"}));
  const GrowCostumeData& first = release->m_GrowCostumeDataList.front();
  EXPECT_EQ(
      std::vector<std::string>({first.m_IssueSeq, first.m_ItemName, first.m_PrevGrowth, first.m_CurrGrowth,
                                first.m_NextGrowth, first.m_MaxGrowth, first.m_PrevExp, first.m_CurrExp,
                                first.m_CurrMaxExp, first.m_PrevMaxExp}),
      (std::vector<std::string>{"s-pants_1", "n-pants_1", "1", "4", "9", "30", "10", "20", "100", "90"}));
  EXPECT_TRUE(ReleaseShown());
  EXPECT_FALSE(ResultShown());
  EXPECT_EQ(State(), FishingStateValue::FISHING_LANDING_RELEASE);
}

TEST_F(CostumeGrowth, AnEmptyListStillShowsTheReleaseAndSetsTheState) {
  // An empty array and a body without the key must behave alike.
  for (const json& body : {json{{"growth_info", json::array()}}, json::object()}) {
    SCOPED_TRACE(body.dump());
    // Hiding the scene and changing the state on each pass keeps the second body from passing on
    // what the first one left behind.
    release->gameObject()->SetActive(false);
    ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_SUCCESS));
    Answer("exec_grow_costume_ok", body);
    EXPECT_TRUE(release->m_GrowCostumeDataList.empty());
    EXPECT_TRUE(ReleaseShown());
    EXPECT_EQ(State(), FishingStateValue::FISHING_LANDING_RELEASE);
  }
}

TEST_F(CostumeGrowth, ASecondAnswerReplacesTheFirstsEntries) {
  Answer("exec_grow_costume_ok", {{"growth_info", {Entry("5", "hair_1", "3"), Entry("6", "top_1", "2")}}});
  // The list's second element is a plain string. It is skipped, and the valid entry beside it is
  // still taken.
  Answer("exec_grow_costume_ok", {{"growth_info", {Entry("8", "acc_1", "5"), "not an entry"}}});
  EXPECT_EQ(Items(release->m_GrowCostumeDataList), std::vector<std::string>{"8:acc_1"});
}

TEST_F(CostumeGrowth, AFailureKeepsTheResultScreenTheListAndTheState) {
  // A success first gives the list something to lose. It also shows the release scene and sets its
  // state, so both are put back before the failure arrives.
  Answer("exec_grow_costume_ok", {{"growth_info", {Entry("5", "hair_1", "3")}}});
  release->gameObject()->SetActive(false);
  result->gameObject()->SetActive(true);
  ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING_SUCCESS));
  Answer("exec_grow_costume_fail", {{"code", "not_enough_gold"}});
  EXPECT_TRUE(ResultShown());
  EXPECT_FALSE(ReleaseShown());
  EXPECT_EQ(Items(release->m_GrowCostumeDataList), std::vector<std::string>{"5:hair_1"});
  EXPECT_EQ(State(), FishingStateValue::FISHING_FIGHTING_SUCCESS);
}

}  // namespace
}  // namespace growthtest
