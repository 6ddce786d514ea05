#pragma once
// On each stage item of the stage-select scene: the map, stage and raid its buttons use.
#include <string>

#include "platform/GameObject.h"

class MapStageInfo : public engine::Component {
 public:
  std::string Map;
  std::string Stage;
  std::string RaidID;
};
