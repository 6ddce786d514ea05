#pragma once
// Aquarium fish-movement row ("Aqua_pattern"); every field is text and starts unset.
// Kept here because a game data loader fills it for a later subsystem.
#include "platform/OptString.h"

struct FishMoveInfo {
  engine::OptString idx;
  engine::OptString MinTurnTime;
  engine::OptString MaxTurnTime;
  engine::OptString MinMoveSpeed;
  engine::OptString MaxMoveSpeed;
  engine::OptString MinTurnSpeed;
  engine::OptString MaxTurnSpeed;
  engine::OptString b_EyeUpDown;
};
