#pragma once
// On a fishing scene daily quest button: the "dailyquest" row and the instance it opens.
#include <string>

#include "platform/GameObject.h"

class SubQuestIconComp : public engine::Component {
 public:
  std::string quest_id;
  std::string quest_seq;
};
