#pragma once
// On a filled fish cell: the fish id of the answer and whether the player caught it ("Y"/"N").
#include <string>

#include "platform/GameObject.h"

class indexFishComp : public engine::Component {
 public:
  std::string id;
  std::string collect;
};
