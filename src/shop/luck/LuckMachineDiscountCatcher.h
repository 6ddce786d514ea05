#pragma once
// Beside the catcher: shows the last prize's popup again, with the one-more offer where it applies.
#include "platform/GameObject.h"

class LuckMachineDiscountCatcher : public engine::Component {
 public:
  /// Nothing unless its object is shown.
  void Catch();
};
