/*
 * Hands out pointers to the four view flags, so a caller can read or change a flag in place; the
 * pointers last as long as the component.
 */
#include "fishing/session/stageselect/MonsterFishCheck.h"

void MonsterFishCheck::ResetMonsterFish() { _1Stage = _2Stage = _3Stage = _4Stage = true; }

bool* MonsterFishCheck::ShowsRaid(int index) {
  switch (index) {
    case 0:
      return &_1Stage;
    case 1:
      return &_2Stage;
    case 2:
      return &_3Stage;
    case 3:
      return &_4Stage;
    default:
      return nullptr;
  }
}

MonsterFishCheck* MonsterFishCheck::Find() {
  engine::GameObject* obj = engine::GameObject::Find("MonsterFishCheck");
  return obj ? obj->GetComponent<MonsterFishCheck>() : nullptr;
}
