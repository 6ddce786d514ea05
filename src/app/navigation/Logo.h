#pragma once
// One of the navigation buttons and markers (a component of the scene files).
#include "platform/GameObject.h"

/// Marks the logo screen.
class Logo : public engine::Component {};
