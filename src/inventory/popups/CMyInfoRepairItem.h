#pragma once
// Confirms the repair of the selected item.
#include <string>

#include "core/ui/ButtonManager.h"

class CMyInfoRepairItem : public ButtonManager {
 public:
  /// Asks the server to repair `issueSeq` and closes the confirmation.
  void Repair(const std::string& issueSeq);
  void OnClick() override;
};
