#pragma once
// The rage gauge of the fish being fought, on "Ingame": fight events raise and lower it by the
// fish's rage value table, and its slider trails it by 0.01 a frame. The fish reads the slider.
#include <string>
#include <string_view>

#include "platform/GameObject.h"

class RageValueTable;

class RageSystem : public engine::Component {
 public:
  /// The gauge on "Ingame", or null.
  static RageSystem* Find();

  /// Finds the rage value table and shows the gauge on the slider.
  void Start() override;
  /// The frame step: the per-second event once a second (the time beyond it dropped), else the
  /// pending one-shot; then the slider steps 0.01 towards the gauge.
  void Update() override;

  /// Empties the gauge, both event slots and the slider (the end of every fight).
  void InitRageGage();
  /// Sets the standing per-second event, applied once a second until replaced.
  void CalculationRageGageByOneSecond(std::string_view rageType, float fishDistance);
  /// Sets the pending one-shot event, applied at the next frame step unless something else is
  /// added first.
  void CalculationRageGageByWallWays(std::string_view rageType, float fishDistance);
  /// Adds the event at once.
  void CalculationRageGageByHold(std::string_view rageType, float fishDistance);
  void CalculationRageGageByDamage(std::string_view rageType, float fishDistance);
  /// Moves gauge and slider by the event at once; the gauge has a floor of 0 here, no cap.
  void RageGageMinus(std::string_view rageType, float fishDistance);
  float GetCurRageGage() const { return m_CurRageGage; }

  /// The value the slider shows, 0 to 1.
  float GetRageGageSlider() const;

  engine::Weak<engine::GameObject> m_RageGage;  ///< the slider object, set in the scene
  engine::Weak<RageValueTable> m_RageValueTable;
  float m_CurRageGage = 0;
  float m_RageTime = 0;
  std::string m_RageTypeOneSecond;
  float m_FishDistanceOneSecond = 0;
  std::string m_RageTypeAllWays;
  float m_FishDistanceAllWays = 0;

 private:
  /// While the fought fish is Grogy: empties the slider and answers true (the event is dropped).
  bool DropWhileGrogy();
  /// Adds the event (capped at 1) and empties the one-shot slot.
  void AddRage(std::string_view rageType, float fishDistance);
  float ValueOf(std::string_view rageType, float fishDistance) const;
  void SetSlider(float value);

  float shown_ = 0;  // the slider's value while the scene gives no slider
};
