#pragma once
// What the lower layers may ask of the static game data (subsystem 2).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"

class IGameData {
 public:
  static constexpr const char* kName = "IGameData";
  static constexpr int kSubsystem = 2;
  virtual ~IGameData() = default;

  /// Reads the fish document again, in the current language. Nothing when unavailable.
  virtual void LoadFishInfoXml() { Subsystems::Skipped(this, "IGameData.LoadFishInfoXml"); }
  /// The numbered UI text `number` of the current language; "" when unavailable.
  virtual std::string NumberedText(const std::string& number) {
    Subsystems::Skipped(this, "IGameData.NumberedText", number);
    return {};
  }
  /// The model file of equipment item `itemId`; "" when unavailable.
  virtual std::string Get3DEquip(const std::string& itemId) {
    Subsystems::Skipped(this, "IGameData.Get3DEquip", itemId);
    return {};
  }
  /// The model file of costume item `itemId`; "" when unavailable.
  virtual std::string Get3DCostume(const std::string& itemId) {
    Subsystems::Skipped(this, "IGameData.Get3DCostume", itemId);
    return {};
  }
  /// The loading-screen tip whose index is `index`; "" when unavailable.
  virtual std::string LoadingTip(const std::string& index) {
    Subsystems::Skipped(this, "IGameData.LoadingTip", index);
    return {};
  }
  /// The number of loading-screen tips; 0 when unavailable.
  virtual int LoadingTipCount() {
    Subsystems::Skipped(this, "IGameData.LoadingTipCount");
    return 0;
  }
  /// The model file name of the fish whose index is `fishIndex`; "" when no fish has it, and when
  /// unavailable.
  virtual std::string FishFileName(int fishIndex) {
    Subsystems::Skipped(this, "IGameData.FishFileName", fishIndex);
    return {};
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IGameData& StandIn() { return Subsystems::StandIn<IGameData>(); }
};
