#pragma once
// The background panel sprite of each aquarium, from "Aqua_Back_panel"; appended to when it
// starts. The aquarium screens scan the list by aquarium id.
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct AquaBackInfo {
  engine::OptString ID;    ///< aquarium id
  engine::OptString Back;  ///< sprite name of the aquarium's panel
};

class AquaBackTable : public engine::Component {
 public:
  static inline std::vector<AquaBackInfo> AquaBacklist;
  CSVReader reader;

  void Start() override;

  static void ResetForTests() { AquaBacklist.clear(); }
};
