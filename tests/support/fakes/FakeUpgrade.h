#pragma once
// The test fake of IUpgrade.
#include <string>
#include <vector>

#include "core/interfaces/IUpgrade.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeUpgrade final : IUpgrade {
  using Interfaces = Fills<IUpgrade>;
  std::vector<std::string> growCostumes;  ///< the fishing seq of each "exec_grow_costume"
  void SendExecGorwCostome(const std::string& fishingSeq) override { growCostumes.push_back(fishingSeq); }
};

}  // namespace testenv
