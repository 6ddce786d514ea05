#pragma once
// What answers to a request that named no screen (SCENE_DEFAULT) go back to: a worn item asks
// again for the fishing scene's worn kit and rods.
#include "character/wearing/ItemEquipReplies.h"
#include "core/interfaces/AskingScreens.h"

class NoScreenAskingScreen final : public IAskingScreen {
 public:
  bool ItemWorn() override { return wearsteps::NoScreenItemWorn(); }
};
