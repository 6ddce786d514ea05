#pragma once
// What the lower layers may ask of the static game data (subsystem 2).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

class IGameData {
 public:
  static constexpr const char* kName = "IGameData";
  static constexpr int kSubsystem = 2;
  virtual ~IGameData() = default;

  /// Reads the fish document again, in the current language. Nothing when unavailable.
  virtual void LoadFishInfoXml() = 0;
  /// The numbered UI text `number` of the current language; "" when unavailable.
  virtual std::string NumberedText(const std::string& number) = 0;
  /// The model file of equipment item `itemId`; "" when unavailable.
  virtual std::string Get3DEquip(const std::string& itemId) = 0;
  /// The model file of costume item `itemId`; "" when unavailable.
  virtual std::string Get3DCostume(const std::string& itemId) = 0;
  /// The loading-screen tip whose index is `index`; "" when unavailable.
  virtual std::string LoadingTip(const std::string& index) = 0;
  /// The number of loading-screen tips; 0 when unavailable.
  virtual int LoadingTipCount() = 0;
  /// The model file name of the fish whose index is `fishIndex`; "" when no fish has it, and when
  /// unavailable.
  virtual std::string FishFileName(int fishIndex) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IGameData& StandIn();
};
