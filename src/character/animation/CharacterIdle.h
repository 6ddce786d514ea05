#pragma once
// A character model a scene already holds, idling: it plays the idle when first shown, chains the
// idle components' follow-ons and a random idle variant after 7 s. Its clips come with the model.
#include <string>

#include "platform/GameObject.h"

class CharacterIdle : public engine::Component {
 public:
  bool bIdleStart = false;
  double fIdlestartTime = 0;
  float m_tChangeAnimation = 0;
  double m_tStartAniTime = 0;
  bool m_bStartAnimation = false;
  int m_iPlayIndex = -1;
  int m_iNextIndex = -1;

  void Start() override;
  void Update() override;

  void PlayAnimation(int iAniIndex);
  void NextAnimationCheck(int iAniIndex, const std::string& aniname);

 protected:
  /// The record's clip name for the player's gender; "" without a record.
  static std::string ClipName(int iAniIndex);
};
