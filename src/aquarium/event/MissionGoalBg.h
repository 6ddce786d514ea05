#pragma once
// Marks a goal row's background; it holds nothing and does nothing.
#include "platform/GameObject.h"

class MissionGoalBg : public engine::Component {};
