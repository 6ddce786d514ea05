#pragma once
// The scene load behind every scene change.
#include <string>

#include "platform/GameObject.h"

/// Starts loading `scene` in place of the current one and sets SharedObject2::IsSceneMove; the
/// back key's arrival step clears it. A scene that cannot be loaded leaves the current one in
/// place: the move is then called off (IsSceneMove cleared, NextScene back to the current scene,
/// the loading screen hidden) so the screen takes input again. `owner` watches the load.
void StartSceneLoad(engine::Component& owner, const std::string& scene);
