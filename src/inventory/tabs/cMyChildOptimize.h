#pragma once
// Culls the rows of the open my-info list: each frame in which the list's scroll position has
// moved by a whole unit, only the rows near the visible window stay shown, with the first and the
// last row (they keep the scroll bounds). Rows are 80 units apart, the first at 0.
#include "platform/GameObject.h"

class cMyChildOptimize : public engine::Component {
 public:
  int oldHeight = 0;     ///< the scroll position (clip centre, whole units) at the last culling
  int NewHeight = 0;     ///< the position read this frame
  bool oneLimt = false;  ///< not read

  void Update() override;
  /// Shows the rows of `grid` that lie in the window of its parent panel's clip, with the first
  /// and the last row; hides the others.
  void Optimize(engine::GameObject& grid);
};
