#pragma once
// The order of a raid's rewards, shared by the record window's reward list and the stage screen's
// raid reward list: non-supplies first, then by grade weight (legend, unique, rare, normal), then
// by falling required level.
#include <nlohmann/json.hpp>
#include <string_view>

struct SuperRaidRewardInfoData;

namespace raidrewards {

/// Negative when `a` goes before `b`, positive when after, 0 when they tie. A grade outside
/// "0".."3" weighs below normal and a required level that is no whole number counts as 0, so the
/// order stays a strict weak one whatever the server sends.
int Compare(std::string_view typeA, std::string_view gradeA, std::string_view levelA, std::string_view typeB,
            std::string_view gradeB, std::string_view levelB);

}  // namespace raidrewards

/// The record window's reward order.
int SortSuperRaidRewardList(const SuperRaidRewardInfoData& i1, const SuperRaidRewardInfoData& i2);
/// The stage screen's reward order, over rewards of the answer.
int SortRaidItemList(const nlohmann::json& i1, const nlohmann::json& i2);
