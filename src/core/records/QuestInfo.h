#pragma once
// A quest record, shared by the main and the daily quest tables; every field is text
// and starts unset.
// Kept here because a game data loader fills it for a later subsystem.
#include "platform/OptString.h"

struct QuestInfo {
  engine::OptString level;
  engine::OptString idx;
  engine::OptString world;
  engine::OptString stage;
  engine::OptString stagename;
  engine::OptString num;
  engine::OptString name;
  engine::OptString npcname;
  engine::OptString npcnum;
  engine::OptString BC;
  engine::OptString AC;
  engine::OptString condition;
  engine::OptString comp_type;
  engine::OptString comp_cond;
  engine::OptString curr_num;
  engine::OptString comp_num;
  engine::OptString exp;
  engine::OptString gold;
  engine::OptString cash;
  engine::OptString rewarditem;
  engine::OptString rewardname;
  engine::OptString rewardnum;
  engine::OptString skip_price;
  engine::OptString condition_icon;
  engine::OptString m_RewardCoponID;
  engine::OptString m_RewardCoponIDCnt;
  engine::OptString m_RewardItemCnt;
  engine::OptString m_RewardItemGrade;
  engine::OptString enable;
  engine::OptString success;
  engine::OptString clear;
};
