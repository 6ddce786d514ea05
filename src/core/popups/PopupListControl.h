#pragma once
// The button that opens the next popup waiting in SharedObject2::m_PopupList, oldest first:
// one per click; the click after the last one clears the queue.
#include "core/ui/ButtonManager.h"

class PopupListControl : public ButtonManager {
 public:
  void OnClick() override;
};
