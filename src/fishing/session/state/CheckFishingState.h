#pragma once
// Holder of the request-side fishing state, on the persistent object "SceneManager". Writers go
// through Set, which looks the component up and keeps it in SharedObject2::g_CheckFishingState;
// readers use that kept reference.
#include "fishing/session/state/FishingStateValue.h"
#include "platform/GameObject.h"

class CheckFishingState : public engine::Component {
 public:
  static constexpr const char* kObjectName = "SceneManager";

  FishingStateValue m_CurrFishingState = FishingStateValue::FISHING_READY;

  /// Stores `value`. Entering FISHING_READY also records the worn bait in SavedBaitID and
  /// SavedBaitQty and, in the fishing scene, shows the auto-fishing buttons as off.
  void SetCurrFishingState(FishingStateValue value);
  bool CheckFishingStageByStateValue(FishingStateValue value) const { return value == m_CurrFishingState; }

  /// The one way to write the state: finds the component on "SceneManager", keeps it in
  /// SharedObject2::g_CheckFishingState and sets `value` through it. False (logged) when absent.
  static bool Set(FishingStateValue value);
  /// The kept component; when none is kept yet, the one on "SceneManager" (then kept). Null when
  /// there is none.
  static CheckFishingState* Current();
};
