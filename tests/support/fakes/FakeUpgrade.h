#pragma once
// The test fake of IUpgrade.
#include <string>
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
};

}  // namespace testenv
