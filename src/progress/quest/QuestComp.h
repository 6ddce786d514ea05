#pragma once
// What a row of the quest panel stands for; filled when the row is made, read by its click.
#include <string>

#include "platform/GameObject.h"

class QuestComp : public engine::Component {
 public:
  int WorldIdx = 0;
  int StageIdx = 0;
  int Questnum = 0;
  std::string stagenm;
  std::string now;
  std::string max;
  std::string enable;
  std::string clear;
};
