#pragma once
// Plays the player character's numbered animations: cross-fades by index, the fixed follow-on
// chains, the touch voices, a random idle after idling, the ground-bait throw with its timed
// effects, and the casting result panel when the line goes out.
#include <string>

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class cCharacterAnimation : public engine::Component {
 public:
  float Edit_flag_blend_small_value = 1.1f;
  float Edit_flag_blend_many_value = 0.5f;
  bool bIdleStart = false;
  double fIdlestartTime = 0;
  std::string m_sCurrAniname;
  float m_tChangeAnimation = 0;
  float m_tGbaitChangeAnimation = 0;
  float fGbaitCharacterAnimation = 0;
  double m_tStartAniTime = 0;
  bool m_bStartAnimation = false;
  bool m_BaitSoundFlage = true;
  int m_iPlayIndex = -1;
  int m_iNextIndex = -1;
  double m_tStartGbaitAniTime = 0;
  bool m_bGbaitAnimation = false;
  bool baitani = false;
  engine::Weak<engine::Animation> characterAnimation;
  engine::Weak<engine::GameObject> m_CastingAfterEffect;
  engine::Vector3 m_EffectPos1{0, 40, -680};
  engine::Vector3 m_EffectPos2{0, -50, -680};
  engine::Vector3 m_EffectPos3{0, -140, -680};

  /// Registers the player's clips on the model's animation player.
  void Awake() override;
  void Start() override;
  void Update() override;

  void PlayAnimation(int iAniIndex);
  int GetCurAninameIndex() const { return m_iPlayIndex; }
  void ShowBuffIcon();
  void NextAnimationCheck(int iAniIndex, const std::string& aniname);
  void GbaitAnimationCheck(int iAniIndex, const std::string& aniname);

 private:
  float LengthOf(const std::string& aniname) const;
  void GbaitStep();
};
