/*
 * Answers aquarium calls with a log entry and no effect; the one query, for the fish panel,
 * returns null.
 */
#include "core/interfaces/IAquarium.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForAquarium final : public IAquarium {
 public:
  void SendFishToAquarium() override { Subsystems::LogUnboundCall("IAquarium.SendFishToAquarium"); }
  void SendFriendAquaCasting(int) override { Subsystems::LogUnboundCall("IAquarium.SendFriendAquaCasting"); }
  // None of the six arguments is read, so the loaded fish is neither placed nor changed.
  void SetAquaFish(engine::GameObject&, int, const std::string&, const std::string&, const std::string&,
                   int) override {
    Subsystems::LogUnboundCall("IAquarium.SetAquaFish");
  }
  // Null is the answer for both panels, so a caller must test the pointer before using it.
  engine::GameObject* FishInfoPanel(bool) override {
    Subsystems::LogUnboundCall("IAquarium.FishInfoPanel");
    return nullptr;
  }
};

}  // namespace

IAquarium& IAquarium::StandIn() {
  static StandInForAquarium standIn;
  return standIn;
}
