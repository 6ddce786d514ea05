#pragma once
// Placing a fish model under a holder of the stage-select screen: the stage items' fish and the
// collection popup's cells.
#include <string>

#include "data/xml/XmlRecords.h"
#include "platform/GameObject.h"

namespace stagefish {

/// The fish's model, made at once from the current resource scheme; null when there is none
/// (the model getter logs it).
engine::GameObject* CreateModel(const cFishInfo& fish);

/// Empties `holder`, puts `model` under it at the holder's origin and, when `silhouetteFlag` is
/// "N", draws it black. `playIdleClip` also cross-fades the model to its first fish clip.
void Place(engine::GameObject& holder, engine::GameObject& model, const cFishInfo& fish,
           const std::string& silhouetteFlag, bool playIdleClip);

/// Makes `model` a child of `holder` at its origin, unturned and unscaled.
void Attach(engine::GameObject& holder, engine::GameObject& model);

/// Colours the material of the model's body (its child named `fileName`) opaque black; a model
/// without one is logged.
void Darken(engine::GameObject& model, const std::string& fileName);

}  // namespace stagefish
