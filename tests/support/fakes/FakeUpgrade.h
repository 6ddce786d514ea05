#pragma once
// The test fake of IUpgrade.
#include <string>
#include <string_view>
#include <vector>

#include "core/interfaces/IUpgrade.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeUpgrade final : IUpgrade {
  using Interfaces = Fills<IUpgrade>;
  std::vector<std::string> growCostumeRequests;  ///< the fishing seqs asked to grow the costume
  void SendExecGorwCostome(const std::string& fishSeq) override { growCostumeRequests.push_back(fishSeq); }
  std::vector<std::string> maxGrowthButtons;  ///< "button,item,name,grade" per button readied
  void SetMaxGrowthButton(engine::GameObject& button, const std::string& itemId, const std::string& name,
                          const std::string& grade) override {
    maxGrowthButtons.push_back(button.name() + "," + itemId + "," + name + "," + grade);
  }
  std::vector<std::string> enchantRefreshes;  ///< "cost,seq" or "skill,skill,scene" per refresh asked
  void SendEnchantCost(const std::string& seq) override { enchantRefreshes.push_back("cost," + seq); }
  void SendSkillEnchantInfo(const std::string& skill, eScene scene) override {
    enchantRefreshes.push_back("skill," + skill + "," + std::to_string(static_cast<int>(scene)));
  }
  std::string itemDetailHandler;  ///< the upgrade handler that takes an item's detail; empty: none
  std::string_view ItemDetailHandler() override { return itemDetailHandler; }
};

}  // namespace testenv
