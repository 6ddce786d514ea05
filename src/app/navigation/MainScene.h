#pragma once
// One of the navigation buttons and markers (a component of the scene files).
#include "platform/GameObject.h"

/// Marks the main menu's scene (other code tests for the object "MainScene").
class MainScene : public engine::Component {};
