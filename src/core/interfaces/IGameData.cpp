#include "core/interfaces/IGameData.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForGameData final : public IGameData {
 public:
  void LoadFishInfoXml() override { Subsystems::LogUnboundCall("IGameData.LoadFishInfoXml"); }
  std::string FishFileName(int) override {
    Subsystems::LogUnboundCall("IGameData.FishFileName");
    return {};
  }
};

}  // namespace

IGameData& IGameData::StandIn() {
  static StandInForGameData standIn;
  return standIn;
}
