#pragma once
// The asset loader's model routines: fish models placed by the screen that asked, event-aquarium
// goal fish, character parts and the float.
#include <string>

#include "platform/Routine.h"

class AssetLoad;

/// The argument of a "fish2param" request.
struct Param2 {
  std::string filename;
  int AccessIdx = -1;  ///< goal slot index
  int catchcount = 0;  ///< 0 shows the fish as a silhouette
};

namespace ModelLoading {

/// After one frame, loads one fish model and places it.
engine::Routine LoadFish(AssetLoad& loader, std::string fileName);
/// After one frame, loads one event-aquarium goal fish.
engine::Routine LoadFish2Param(AssetLoad& loader, Param2 param);
/// Replaces the selected body part within the request, then yields once.
engine::Routine LoadCharacter(AssetLoad& loader, std::string fileName);
/// After one frame, creates the float.
engine::Routine LoadFloat(AssetLoad& loader, std::string fileName);
/// The scale of a fish of that height in the fishing scene.
float FishScale(float height);

}  // namespace ModelLoading
