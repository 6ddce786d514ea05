#pragma once
// One wanted species of an "event_aqua_collect_goal_ok" answer, every field as the server sent it.
#include <string>

struct EventAquaCollectGoalList {
  std::string grade_s;
  std::string height;
  std::string fish_id;
  std::string char_id;
  std::string fish_cnt;
  std::string grade_a;
  std::string grade_b;
  std::string grade_c;
  std::string grade_ss;
};
