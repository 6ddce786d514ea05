#pragma once
// Formats its own price label when shown and takes the separators out when hidden, so the next
// showing formats the number the label then holds.
#include "platform/GameObject.h"

class PriceTransSelf : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
