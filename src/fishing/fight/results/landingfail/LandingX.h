#pragma once
// The failed-landing screen under "Ingame/LandingX": the lost fish as a model, its name coloured
// by rarity with the rarity medal, the popup naming why it got away, the paid retry with its
// price, the give-up buttons, the fish-class panels and, during auto fishing, the 5-second
// countdown that restarts fishing on its own. One component serves fish ("landing_ani_1"), one
// trash ("landing_ani_2"); the fishing controller opens the one that fits.
#include "platform/GameObject.h"

class LandingX : public engine::Component {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  /// Seconds the super-raid guide waits on this screen before its tip shows.
  static constexpr float kSuperRaidTipDelay = 7.5f;

  // Set in the scene, in declared order.
  ObjectRef FishName;
  ObjectRef Medal;
  ObjectRef RetryCash, Cost;
  ObjectRef Retry;
  ObjectRef m_FailPopup;
  ObjectRef m_EenchantPopup, m_EluckyPopup, m_EShopPopup, m_ETansionDownPopup, m_ERangePopup,
      m_TimeLimitPopup, m_TansionUpPopup;
  ObjectRef m_EffectWhite;
  ObjectRef m_PanelBoss, m_PanelHidden, m_PanelMonster, m_PanelRaid;
  ObjectRef m_MonsterFishHP;
  float m_SuperRaidGuidResultTime = 0;  ///< seconds the super-raid guide has waited here

  void Update() override;

  /// Fills and arms the screen from the lost catch; the caller shows it.
  void SetLandingXFish();
  /// Takes the loaded model of the lost fish: scaled by its size, held by this object.
  void SetLandingFishX(engine::GameObject& fishObj);
  /// The popup naming why the fish got away (none during auto fishing or the super-raid guide).
  void ShowLandingFailPopup();
  /// The opening's reason step: the popup, then the reason is spent.
  void SetLandingFailData();
  /// Hides every advice and reason popup.
  void ResetPopup();
  /// The auto-fishing buttons' faces for the saved bait.
  void setauto();

  /// The reason popup under `m_FailPopup` for reason `reason`, or null for none; reason 4 picks
  /// by `draw`, a whole number from 1 inclusive to 3 exclusive.
  static const char* ReasonPopup(int reason, int draw);
  /// The monster life text: `ratio` times 100 to the nearest whole number, halves to even.
  static int LifePercent(float ratio);

 private:
  void ShowClassPanels();
  void StepAutoCountdown();
  void StepSuperRaidTip();
};
