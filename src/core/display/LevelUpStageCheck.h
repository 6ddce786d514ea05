#pragma once
// Marks an object of the level-up stage popup; no behaviour.
#include "platform/GameObject.h"

class LevelUpStageCheck : public engine::Component {};
