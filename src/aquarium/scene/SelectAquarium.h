#pragma once
// A tank row's own click: it moves the highlight to this row and makes it the selected row.
#include "core/ui/ButtonManager.h"

class SelectAquarium : public ButtonManager {
 public:
  void OnClick() override;
  /// Hides the highlight of every tank row beside `row` (buy rows skipped) and shows its own.
  static void Highlight(engine::GameObject& row);
};
