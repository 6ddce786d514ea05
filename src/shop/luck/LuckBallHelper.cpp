/*
 * Turns the three won lists of a draw into one flat list of ball types, going from grade text to
 * number to enum value. A grade that cannot be used becomes Normal instead of being dropped, so
 * the list keeps one entry per prize.
 */
#include "shop/luck/LuckBallHelper.h"

#include <string>

#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "shop/luck/LuckItemInfoData.h"

namespace {

LuckBallType OfGradeText(const std::string& grade) {
  auto n = engine::TryParseInt32(grade);
  if (!n) engine::Log::Warning("LuckBallHelper: grade \"" + grade + "\" is no number");
  // The -1 lies outside 0 to 3, so a text such as "x" logs here and again in GetBallByItemGrade,
  // then gives Normal.
  return LuckBallHelper::GetBallByItemGrade(n ? *n : -1);
}

}  // namespace

std::optional<std::vector<LuckBallType>> LuckBallHelper::GetBallTypesMatchingItem(
    const LuckItemInfoData& data) {
  const std::size_t n =
      data.m_LuckTakeItemList.size() + data.m_LuckTakeSupplyItem.size() + data.m_LuckTakeMoneyList.size();
  if (n == 0) return std::nullopt;
  std::vector<LuckBallType> types;
  types.reserve(n);
  for (const auto& item : data.m_LuckTakeItemList) types.push_back(OfGradeText(item.m_ItemGrade));
  for (const auto& supply : data.m_LuckTakeSupplyItem) types.push_back(OfGradeText(supply.m_ItemGrade));
  types.insert(types.end(), data.m_LuckTakeMoneyList.size(), LuckBallType::Normal);
  return types;
}

LuckBallType LuckBallHelper::GetBallByItemGrade(int grade) {
  // The range must be checked before the cast, because the enum names only the values 0 to 3.
  if (grade >= 0 && grade <= 3) return static_cast<LuckBallType>(grade);
  engine::Log::Warning("No Grade For Type Exists");
  return LuckBallType::Normal;
}
