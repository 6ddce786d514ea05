#pragma once
// What the lower layers may ask the character to request: main, inventory and stat information.
// Filled by subsystem 5; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/records/eScene.h"

class ICharacterRequests {
 public:
  static constexpr const char* kName = "ICharacterRequests";
  static constexpr int kSubsystem = 5;
  virtual ~ICharacterRequests() = default;

  /// Asks for the player's basic information on behalf of `scene`. Nothing when unavailable.
  virtual void SendMainInfo(eScene scene) {
    Subsystems::Skipped(this, "ICharacterRequests.SendMainInfo", scene);
  }
  /// Asks whether the inventory of category `ctg` has room, on behalf of `scene`. Nothing when
  /// unavailable.
  virtual void SendInventoryInfo(eScene scene, const std::string& ctg) {
    Subsystems::Skipped(this, "ICharacterRequests.SendInventoryInfo", scene, ctg);
  }
  /// Buys the next inventory extension of category `ctg`. Nothing when unavailable.
  virtual void SendPurchaseInventorySlot(const std::string& ctg) {
    Subsystems::Skipped(this, "ICharacterRequests.SendPurchaseInventorySlot", ctg);
  }
  /// Asks for the character's stat block. Nothing when unavailable.
  virtual void SendStatInfo() { Subsystems::Skipped(this, "ICharacterRequests.SendStatInfo"); }

  /// What an empty slot answers: each operation's default above, logged once.
  static ICharacterRequests& StandIn() { return Subsystems::StandIn<ICharacterRequests>(); }
};
