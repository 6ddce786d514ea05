#pragma once
// On "AquaManager": empties the tank view of its swimming fish before another tank's fish come.
#include "platform/GameObject.h"

class AquaFishAdd : public engine::Component {
 public:
  /// Destroys every fish model under "FishCrowd".
  void ClearAquarium();
};
