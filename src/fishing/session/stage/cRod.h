#pragma once
// A rod component of the fishing scene; it has no behaviour of its own.
#include "platform/GameObject.h"

class cRod : public engine::Component {};
