/*
 * Logs calls meant for the player's model and its panels without touching either.
 */
#include "core/interfaces/ICharacterModel.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForCharacterModel final : public ICharacterModel {
 public:
  void InitRevisionPenal() override { Subsystems::LogUnboundCall("ICharacterModel.InitRevisionPenal"); }
  // Does not clear SharedObject2::SetParts, so a pending re-dress stays marked as pending after
  // this call.
  void SetParts() override { Subsystems::LogUnboundCall("ICharacterModel.SetParts"); }
  void NewMyCharacter() override { Subsystems::LogUnboundCall("ICharacterModel.NewMyCharacter"); }
};

}  // namespace

ICharacterModel& ICharacterModel::StandIn() {
  static StandInForCharacterModel standIn;
  return standIn;
}
