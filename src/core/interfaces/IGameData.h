#pragma once
// What the lower layers may ask of the static game data (subsystem 2).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

class IGameData {
 public:
  static constexpr const char* kName = "IGameData";
  virtual ~IGameData() = default;

  /// Reads the fish document again, in the current language. Nothing when unavailable.
  virtual void LoadFishInfoXml() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IGameData& StandIn();
};
