#pragma once
// Receives the character clips' timed events: sounds at the right frame, the span of a skill
// animation, the end of a vibration, the super-raid guide text and the casting result panel.
#include "platform/GameObject.h"

class AniEvent : public engine::Component {
 public:
  AniEvent();

  void StarSound(int i);
  void StartSkillAct();
  void EndSkillAct();
  void EndJerkAndAttackVib();
  void EndTensionAni() {}
  void EndPerfectHoldOverAni() {}
  void EndPerfectSucccesAni() {}
  void SuperRaidGuideEvent();
  /// The casting result panel when ground bait is in use; a missed strike only clears its flag.
  void ShowCastingEffect();
};
