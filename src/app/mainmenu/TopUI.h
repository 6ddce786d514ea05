#pragma once
// The top bar several scenes share: money, coupons, level digits, id and experience of the
// current character.
#include "platform/GameObject.h"

class TopUI : public engine::Component {
 public:
  int iLevel = 0;  ///< build index of the scene loaded last

  void OnLevelWasLoaded(int buildIndex) override { iLevel = buildIndex; }
  /// Refreshes, except in the friend's aquarium and the main menu, whose answers refresh it.
  void Start() override;

  /// Fills the money and coupon labels of UserData's panel and the bar's own level, id and
  /// experience; nothing without that panel.
  void ResetUserData();
  /// Draws `lvl` with the digit sprites "font_level_<digit>"; nothing for an empty level.
  void SetLevelSprite();
  /// Hides the three digit sprites.
  void InitLevelSprite();
};
