#pragma once
// On "MonsterFishCheck": which fish each of the four stage items shows, true for its raid fish,
// false for its boss fish.
#include "platform/GameObject.h"

class MonsterFishCheck : public engine::Component {
 public:
  bool _1Stage = true;
  bool _2Stage = true;
  bool _3Stage = true;
  bool _4Stage = true;

  /// Every item back to its raid fish.
  void ResetMonsterFish();
  /// The flag of item position `index` (0 to 3), or null for another position.
  bool* ShowsRaid(int index);

  /// The component on the shown "MonsterFishCheck", or null.
  static MonsterFishCheck* Find();
};
