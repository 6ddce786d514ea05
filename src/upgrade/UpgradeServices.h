#pragma once
// Fills IUpgrade: the release's costume growth request and the shop's maximum-growth button.
#include "core/interfaces/IUpgrade.h"

class UpgradeServices final : public IUpgrade {
 public:
  void SendExecGorwCostome(const std::string& fishSeq) override;
  void SetMaxGrowthButton(engine::GameObject& button, const std::string& itemId, const std::string& name,
                          const std::string& grade) override;
};
