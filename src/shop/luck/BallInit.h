#pragma once
// The stirring heap: each ball's local position when the screen starts, to put them back after
// every run.
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

class BallInit : public engine::Component {
 public:
  std::vector<engine::Vector3> m_BasePosList;

  /// Records the children's local positions, in child order.
  void Start() override;
  void Update() override {}
  /// Puts every child back at its recorded position, in child order.
  void InitBasePos();
};
