#pragma once
// The landed fish's animation player: the swim clip for 5 s, then idle, and a flap now and then.
#include <string>

#include "platform/GameObject.h"

class cFishAnimation : public engine::Component {
 public:
  /// Plays the fish animation record `index` as the clip "<m_fFishName>_<name>".
  void PlayAnimation(int index);
  void Update() override;

  std::string m_sCurrAniname;
  float m_tChangeAnimation = 0;
  float m_tStartAniTime = 0;
  float m_ClickAniPlayTime = 0;
  float m_FishAniDefaultTime = 4;
  float m_ClickAniTime = 0;
  bool m_bStartAnimation = false;
  bool m_ClickAnimation = false;
  int m_iPlayIndex = -1;
  std::string m_fFishName;
};
