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
};

}  // namespace testenv
