#pragma once
// The event aquarium's ranking button: asks for the event's ranking, its prizes and whether the
// previous event term left a reward, marking that the popup waits for the last.
#include "core/ui/ButtonManager.h"

class ClickEventRanking : public ButtonManager {
 public:
  static constexpr const char* kTerm = "event_aqua";
  void OnClick() override;
};
