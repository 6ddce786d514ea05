#pragma once
// What the lower layers may ask of the stage panel ("Stage"): its boss fish and its collection book.
// Filled by subsystem 6; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

class IStagePanel {
 public:
  static constexpr const char* kName = "IStagePanel";
  static constexpr int kSubsystem = 6;
  virtual ~IStagePanel() = default;

  /// Places a loaded boss fish in slot `listIndex` of map `mapIndex` of the stage panel ("Stage").
  /// Nothing when unavailable.
  virtual void SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) {
    Subsystems::Skipped(this, "IStagePanel.SetStageFish", mapIndex, listIndex, fish);
  }
  /// Places a loaded fish in cell `collectionIndex` of the stage's collection book ("Stage").
  /// Nothing when unavailable.
  virtual void SetStageIndexBook(int collectionIndex, const std::string& fishID, const std::string& collected,
                                 engine::GameObject& fish) {
    Subsystems::Skipped(this, "IStagePanel.SetStageIndexBook", collectionIndex, fishID, collected, fish);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IStagePanel& StandIn() { return Subsystems::StandIn<IStagePanel>(); }
};
