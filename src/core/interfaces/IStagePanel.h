#pragma once
// What the lower layers may ask of the stage panel ("Stage"): its boss fish and its collection book.
// Filled by subsystem 6; changed only by it.
#include <string>

#include "platform/GameObject.h"

class IStagePanel {
 public:
  static constexpr const char* kName = "IStagePanel";
  static constexpr int kSubsystem = 6;
  virtual ~IStagePanel() = default;

  /// Places a loaded boss fish in slot `listIndex` of map `mapIndex` of the stage panel ("Stage").
  /// Nothing when unavailable.
  virtual void SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) = 0;
  /// Places a loaded fish in cell `collectionIndex` of the stage's collection book ("Stage").
  /// Nothing when unavailable.
  virtual void SetStageIndexBook(int collectionIndex, const std::string& fishID, const std::string& collected,
                                 engine::GameObject& fish) = 0;

  /// What an empty slot answers while subsystem 6 is not installed: logs each operation once
  /// and returns its default.
  static IStagePanel& StandIn();
};
