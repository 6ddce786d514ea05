#pragma once
// One row of the animation list table: an animation file the game may load.
#include "platform/OptString.h"

struct AniInfo {
  engine::OptString filename;
};
