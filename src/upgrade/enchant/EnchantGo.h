#pragma once
// The go button of the item and skill enchant popups: sends the enchant, then, once the answer
// has started the progress, fills the popup's bar over 2.5 seconds and on the next frame
// completes the enchant with its result popup and the refresh requests.
#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

class EnchantInfo;

class EnchantGo : public ButtonManager {
 public:
  static constexpr float kBarSeconds = 2.5f;

  bool bEnchant = false;                                  ///< the bar is full; the completion is due
  float startTime = 0;                                    ///< the bar's progress, 0 upward
  engine::Weak<engine::GameObject> m_EnchantEffect;       ///< "Panel_Effect" of the item popup
  engine::Weak<engine::GameObject> m_EnchantEffectSkill;  ///< "Panel_Effect" of the skill popup

  /// Looks the two effect widgets up, the first time the button is shown.
  void OnEnable() override;
  /// Sends the item or the skill enchant unless one is under way.
  void OnClick() override;
  /// While the progress runs, one frame of it (Enchant).
  void Update() override;
  /// One frame of the progress on `info`'s bar, or the completion once the bar is full.
  void Enchant(EnchantInfo& info);

 private:
  void ItemCompletion(EnchantInfo& info);
  void SkillCompletion(EnchantInfo& info);
  void ResetBar(EnchantInfo& info);
  void ShowEffects(bool shown);

  bool looked_ = false;
};
