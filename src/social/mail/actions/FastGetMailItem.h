#pragma once
// The take handler on each icon of a gift row: takes that row's gift.
#include "core/ui/ButtonManager.h"

class FastGetMailItem : public ButtonManager {
 public:
  /// The gift row whose icon carries this handler (set when the row is built).
  engine::Weak<engine::GameObject> m_MailParent;
  void OnClick() override;
};
