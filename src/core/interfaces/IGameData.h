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
  /// The model file name of the fish whose index is `fishIndex`; "" when no fish has it, and when
  /// unavailable.
  virtual std::string FishFileName(int fishIndex) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IGameData& StandIn();
};
