#pragma once
// What the lower layers may ask the character to request: main, inventory and stat information.
// Filled by subsystem 5; changed only by it.
#include <string>

#include "core/records/eScene.h"

class ICharacterRequests {
 public:
  static constexpr const char* kName = "ICharacterRequests";
  static constexpr int kSubsystem = 5;
  virtual ~ICharacterRequests() = default;

  /// Asks for the player's basic information on behalf of `scene`. Nothing when unavailable.
  virtual void SendMainInfo(eScene scene) = 0;
  /// Asks whether the inventory of category `ctg` has room, on behalf of `scene`. Nothing when
  /// unavailable.
  virtual void SendInventoryInfo(eScene scene, const std::string& ctg) = 0;
  /// Buys the next inventory extension of category `ctg`. Nothing when unavailable.
  virtual void SendPurchaseInventorySlot(const std::string& ctg) = 0;
  /// Asks for the character's stat block. Nothing when unavailable.
  virtual void SendStatInfo() = 0;

  /// What an empty slot answers while subsystem 5 is not installed: logs each operation once
  /// and returns its default.
  static ICharacterRequests& StandIn();
};
