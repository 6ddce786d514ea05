#pragma once
// On "Fish_info": the widgets of the fish information panel that the aquarium and the fish
// model loader fill.
#include "platform/GameObject.h"

class Fish_info : public engine::Component {
 public:
  engine::Weak<engine::GameObject> fishinfo;
  engine::Weak<engine::GameObject> Missionfishinfo;
  engine::Weak<engine::GameObject> FishPanel;
  engine::Weak<engine::GameObject> MissionFishPanel;
};
