#pragma once
// Marks "FishCrowd", the parent of the swimming fish models.
#include "platform/GameObject.h"

class FishCrowd : public engine::Component {};
