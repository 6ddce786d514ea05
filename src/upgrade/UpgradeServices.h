#pragma once
// Fills IUpgrade: the release's costume growth request, the shop's maximum-growth button and the
// enchant price refreshes after a purchase.
#include "core/interfaces/IUpgrade.h"

class UpgradeServices final : public IUpgrade {
 public:
  void SendExecGorwCostome(const std::string& fishSeq) override;
  void SetMaxGrowthButton(engine::GameObject& button, const std::string& itemId, const std::string& name,
                          const std::string& grade) override;
  void SendEnchantCost(const std::string& seq) override;
  void SendSkillEnchantInfo(const std::string& skill, eScene scene) override;
  /// By the upgrade state: the screen waiting for a material's detail.
  std::string_view ItemDetailHandler() override;
};
