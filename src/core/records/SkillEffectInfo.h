#pragma once
// One row of the skill level table "Skill_Lvtable"; every field is text and starts unset.
// Kept here because a game data loader fills it for a later subsystem.
#include "platform/OptString.h"

struct SkillEffectInfo {
  engine::OptString idx;
  engine::OptString name;
  engine::OptString lvl;
  engine::OptString cooltime;
  engine::OptString value;
  engine::OptString cutSceneTime;
  engine::OptString crazy;
  engine::OptString rage;
  engine::OptString hide;
};
