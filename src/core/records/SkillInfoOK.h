#pragma once
// The skill-level answer ("skill_info_ok") and its levels block.
#include <string>

/// The levels block of the skill-level answer.
struct MySkillInfo {
  std::string up, lar, down;
};

struct SkillInfoOK {
  std::string category;
  std::string res_id;
  MySkillInfo skill_info;
};
