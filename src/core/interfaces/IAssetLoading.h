#pragma once
// What the lower layers may ask of the asset loader on "SceneManager".
// Filled by subsystem 4; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"

class IAssetLoading {
 public:
  static constexpr const char* kName = "IAssetLoading";
  static constexpr int kSubsystem = 4;
  virtual ~IAssetLoading() = default;

  /// Asks the asset loader on "SceneManager" to load `fileName` of the category `functionCtg`
  /// ("Xml", "Stageground", ...). Nothing when unavailable.
  virtual void SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName, int mapIndex,
                                   int catchcount) {
    Subsystems::Skipped(this, "IAssetLoading.SetCoroutineFuntion", functionCtg, fileName, mapIndex,
                        catchcount);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IAssetLoading& StandIn() { return Subsystems::StandIn<IAssetLoading>(); }
};
