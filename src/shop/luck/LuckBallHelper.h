#pragma once
// Which ball model stages each won prize of a draw.
#include <optional>
#include <vector>

#include "shop/luck/LuckBallType.h"

class LuckItemInfoData;

class LuckBallHelper {
 public:
  /// One type per won prize, items first, then supplies, then gold (always Normal); none when
  /// the draw won nothing.
  static std::optional<std::vector<LuckBallType>> GetBallTypesMatchingItem(const LuckItemInfoData& data);
  /// The type of the same number for grades 0 to 3; any other grade logs and gives Normal.
  static LuckBallType GetBallByItemGrade(int grade);
};
