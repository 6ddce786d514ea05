#pragma once
// Click handler of a collection row: the row becomes the chosen one and fills the detail panel.
// Nothing is sent.
#include "core/ui/ButtonManager.h"

class SelectIndex : public ButtonManager {
 public:
  /// The row highlighted now; empty at first.
  static inline engine::Weak<engine::GameObject> prev;

  void OnClick() override;
  /// Shows or hides a row's highlight "UISlicedSpriteAct".
  static void Highlight(engine::GameObject& row, bool shown);
};
