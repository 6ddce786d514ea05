#pragma once
// On the product grid: each frame only the blocks near the visible part of the list stay shown.
// The window is read from the clipping panel on the grid's parent; the first and the last block
// are never switched.
#include "platform/GameObject.h"

class ShopChildOptimize : public engine::Component {
 public:
  void Update() override;
};
