#pragma once
// What the lower layers may ask of the asset loader on "SceneManager".
// Filled by subsystem 4; changed only by it.
#include <string>

class IAssetLoading {
 public:
  static constexpr const char* kName = "IAssetLoading";
  static constexpr int kSubsystem = 4;
  virtual ~IAssetLoading() = default;

  /// Asks the asset loader on "SceneManager" to load `fileName` of the category `functionCtg`
  /// ("Xml", "Stageground", ...). Nothing when unavailable.
  virtual void SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName, int mapIndex,
                                   int catchcount) = 0;

  /// What an empty slot answers while subsystem 4 is not installed: logs each operation once
  /// and returns its default.
  static IAssetLoading& StandIn();
};
