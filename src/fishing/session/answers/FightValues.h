#pragma once
// The hooked fish's fight values that depend on its fish record, its factor and the player's
// level and stats; shared by the casting answer and a raid joined from the list.
#include <optional>
#include <string>
#include <string_view>

#include "data/xml/XmlRecords.h"
#include "platform/OptString.h"

namespace fightvalues {

/// A number of a data table; absent or not a number reads 0.
float TableFloat(const engine::OptString& text);
float TableFloat(const engine::OptText& text);
/// The factor as the add tables key it: at most 7 significant digits, no trailing zeros.
std::string FactorKey(float factor);
/// Strength and movement of `fish` with the add tables keyed by `factor`'s text, then the
/// tension maximum, start tension, reeling speed, recovery and grow for the player's level with
/// the per-cent stat bonuses; `what` names the answer in the warnings.
void SetFishFightValues(const cFishInfo& fish, float factor, const std::string& what);

}  // namespace fightvalues
