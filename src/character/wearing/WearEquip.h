#pragma once
// The wear button of the my-info item detail popup: wears the item or supply on show when the
// popup was opened from the owned grid, takes it off when it was opened from a worn slot.
#include <string>

#include "core/ui/ButtonManager.h"

class WearEquip : public ButtonManager {
 public:
  void OnClick() override;
  /// Wears or takes off the item `aSeq`, or the chosen supply when `aSeq` is empty.
  void SendEquipNoEquip(const std::string& aSeq);
};
