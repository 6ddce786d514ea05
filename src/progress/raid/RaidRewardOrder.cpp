/*
 * Orders two rewards by type, then grade, then required level, moving on to the next key only when
 * the one before ties. The two sort functions take the three texts out of their own kind of record
 * and leave the decision to Compare, so that both lists follow one rule.
 */
#include "progress/raid/RaidRewardOrder.h"

#include "net/dispatch/PacketReply.h"
#include "platform/NetNumber.h"
#include "progress/raid/SuperRaidRecordList.h"

namespace raidrewards {
namespace {

int GradeWeight(std::string_view grade) {
  // Indexed by grade code: "1" weighs 3, "3" weighs 2, "2" weighs 1 and "0" weighs 0. Grade "3"
  // therefore goes before "2".
  static constexpr int kWeights[] = {0, 3, 1, 2};
  const auto index = engine::TryParseInt32(grade);
  return index && *index >= 0 && *index <= 3 ? kWeights[*index] : -1;
}

int Level(std::string_view level) { return engine::TryParseInt32(level).value_or(0); }

}  // namespace

int Compare(std::string_view typeA, std::string_view gradeA, std::string_view levelA, std::string_view typeB,
            std::string_view gradeB, std::string_view levelB) {
  const bool supplyA = typeA == "supply", supplyB = typeB == "supply";
  // Decides only when exactly one of the two is a supply; two supplies are still ordered by grade
  // and level.
  if (supplyA != supplyB) return supplyA ? 1 : -1;
  const int weightA = GradeWeight(gradeA), weightB = GradeWeight(gradeB);
  if (weightA != weightB) return weightA < weightB ? 1 : -1;
  const int lvlA = Level(levelA), lvlB = Level(levelB);
  if (lvlA != lvlB) return lvlA < lvlB ? 1 : -1;
  return 0;
}

}  // namespace raidrewards

int SortSuperRaidRewardList(const SuperRaidRewardInfoData& i1, const SuperRaidRewardInfoData& i2) {
  return raidrewards::Compare(i1.m_RewardType, i1.m_ItemGrade, i1.m_ReqLev, i2.m_RewardType, i2.m_ItemGrade,
                              i2.m_ReqLev);
}

int SortRaidItemList(const nlohmann::json& i1, const nlohmann::json& i2) {
  // Compare takes views, and any temporary string made here lives until the call has returned.
  return raidrewards::Compare(JsonText(i1, "reward_type"), JsonText(i1, "item_grade"),
                              JsonText(i1, "req_lvl"), JsonText(i2, "reward_type"),
                              JsonText(i2, "item_grade"), JsonText(i2, "req_lvl"));
}
