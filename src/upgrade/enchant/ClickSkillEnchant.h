#pragma once
// The enchant button "Button_ench" of the skill popup: opens the skill enchant popup filled with
// the selected skill's values now and at the next level, its price and the owned coupons.
#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

class ClickSkillEnchant : public ButtonManager {
 public:
  // Set in the scene.
  engine::Weak<engine::GameObject> m_PopUpEnchant;         ///< "popup_Enchant"
  engine::Weak<engine::GameObject> m_PopUpEnchantSuccess;  ///< not used by code

  /// The skill popup's enchant button; null (logged once) outside the my-info screen.
  static ClickSkillEnchant* InScene();

  void OnClick() override;
  /// Writes the owned coupons into the enchant popup.
  void SetEnchantCuponCnt();
};
