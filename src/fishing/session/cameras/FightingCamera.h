#pragma once
// The fight camera: during the Fighting phase it looks at a target that follows the hooked
// fish sideways one frame late, and keeps the ground and the character placed.
#include "platform/GameObject.h"

class FightingCamera : public engine::Component {
 public:
  engine::Transform* mTrans = nullptr;
  engine::Weak<engine::GameObject> m_Cube;
  engine::Weak<engine::GameObject> m_Character;
  engine::Weak<engine::GameObject> m_CastingTarget;
  engine::Weak<engine::GameObject> m_CastingDummy;
  engine::Weak<engine::GameObject> m_CubeDummy;
  engine::Weak<engine::GameObject> m_CharacterPos;
  engine::Weak<engine::GameObject> m_FightingTarget;
  engine::Weak<engine::GameObject> m_FighingFish;

  void Start() override;
  void Update() override;
};
