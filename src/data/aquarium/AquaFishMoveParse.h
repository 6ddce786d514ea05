#pragma once
// The aquarium fish movement patterns of "Aqua_pattern"; appended to when the component is
// created, read by nothing.
#include <vector>

#include "core/records/FishMoveInfo.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"

class AquaFishMoveParse : public engine::Component {
 public:
  static inline std::vector<FishMoveInfo> fishmovelist;
  CSVReader reader;

  void Awake() override;

  static void ResetForTests() { fishmovelist.clear(); }
};
