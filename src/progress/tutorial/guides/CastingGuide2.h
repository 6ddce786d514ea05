#pragma once
// Marks the second casting guide; no behaviour.
#include "platform/GameObject.h"

class CastingGuide2 : public engine::Component {};
