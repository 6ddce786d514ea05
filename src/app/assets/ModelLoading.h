#pragma once
// The asset loader's model routines: fish models placed by the screen that asked, event-aquarium
// goal fish, character parts rebound onto the player's skeleton, and the float.
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Models.h"
#include "platform/Routine.h"

class AssetLoad;

/// The argument of a "fish2param" request.
struct Param2 {
  std::string filename;
  int AccessIdx = -1;  ///< goal slot index
  int catchcount = 0;  ///< 0 shows the fish as a silhouette
};

namespace ModelLoading {

/// The layer of a landed fish.
inline constexpr int kLandingFishLayer = 11;

/// After one frame, loads the fish model `fileName` and places it in the screen that waits for it.
/// A missing model logs "LoadFish::Not Find Fish : " + name and changes nothing.
engine::Routine LoadFish(AssetLoad& loader, std::string fileName);
/// After one frame, loads one event-aquarium goal fish into its slot.
engine::Routine LoadFish2Param(AssetLoad& loader, Param2 param);
/// Within the request, replaces the character's part of SharedObject2::selectBodyPart with the part
/// file `fileName`, then yields once. The slot's old part goes first, so a missing file, or a name
/// that leaves the resource root (refused, logged), leaves the slot without a part.
engine::Routine LoadCharacter(AssetLoad& loader, std::string fileName);
/// After one frame, replaces the float named `fileName`.
engine::Routine LoadFloat(AssetLoad& loader, std::string fileName);
/// The scale of a fish of that height in the fishing scene.
float FishScale(float height);

/// A new part object on `actor` drawing `source`'s mesh and materials with the actor's own bones
/// of the same names (an empty entry where the actor has none); remembered in AssetLoad::subObject.
engine::GameObject* AddParts(engine::GameObject& actor, const engine::SkinnedMeshRenderer& source);
/// AddParts without remembering the new object (for loaders that keep their own).
engine::GameObject* RebindPart(engine::GameObject& actor, const engine::SkinnedMeshRenderer& source);
/// The first object named exactly `ThisName` in the subtree of `ThisGObj`, the root first, then
/// depth first in child order; null when none.
engine::GameObject* FindChildByName(std::string_view ThisName, engine::GameObject* ThisGObj);
/// Whether the fish model lies the other way round (in-game slot 1, -90 degrees in the panels).
bool IsTurnedFish(std::string_view fileName);

}  // namespace ModelLoading
