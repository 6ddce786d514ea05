#pragma once
// The steps every fish-list answer shares: the tank's, the event aquarium's and a friend's.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

class AquaManagerBase;

namespace fishlist {

/// The fish of `list` (an answer's array) that have a fish record, in order; the others are
/// logged with `resId` and get no row and no model, so that the loading count is reached.
std::vector<const nlohmann::json*> KnownFish(const nlohmann::json& list, std::string_view resId);
/// Hides and shows `obj` so that its grid rebuilds.
void Blink(engine::GameObject* obj);
/// Repositions the grid's layout now, or on its next frame.
void LayOut(engine::GameObject* grid, bool now);
/// Hides the waiting indicator.
void HideWaiting();
/// Destroys the fish rows under FishGrid and the swimming models under FishCrowd.
void ClearFish(AquaManagerBase& manager);
/// Shows the background named `name` and hides the others.
void ShowBackground(AquaManagerBase& manager, const std::string& name);
/// The background of the tank type `aquaId`, and over a list of `count` ≥ 1 fish its loading
/// picture; with no background row for the type nothing changes (logged with `resId`).
void ShowTankBackground(AquaManagerBase& manager, const std::string& aquaId, int count,
                        std::string_view resId);
/// Shows the loading picture `name` over the fish list until the last model is placed.
void StartLoadingPicture(const std::string& name);
/// The server text of the key in `object`'s member `key`; empty when the member is.
std::string ServerText(const nlohmann::json& object, std::string_view key);
/// Starts the asset loader on the queued models.
void LoadQueuedModels();

}  // namespace fishlist
