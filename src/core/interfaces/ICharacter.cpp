#include "core/interfaces/ICharacter.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForCharacter final : public ICharacter {
 public:
  void SendMainInfo(eScene) override { Subsystems::LogUnboundCall("ICharacter.SendMainInfo"); }
  void SendInventoryInfo(eScene, const std::string&) override {
    Subsystems::LogUnboundCall("ICharacter.SendInventoryInfo");
  }
  void InitRevisionPenal() override { Subsystems::LogUnboundCall("ICharacter.InitRevisionPenal"); }
  void SetParts() override { Subsystems::LogUnboundCall("ICharacter.SetParts"); }
  void SendStatInfo() override { Subsystems::LogUnboundCall("ICharacter.SendStatInfo"); }
  CharacterBasicInfo BasicInfo() override {
    Subsystems::LogUnboundCall("ICharacter.BasicInfo");
    return {};
  }
};

}  // namespace

ICharacter& ICharacter::StandIn() {
  static StandInForCharacter standIn;
  return standIn;
}
