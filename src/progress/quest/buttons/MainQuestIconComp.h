#pragma once
// On the fishing scene's main quest button: the key of the quest it opens, as decimal text.
#include <string>

#include "platform/GameObject.h"

class MainQuestIconComp : public engine::Component {
 public:
  std::string world;
  std::string stage;
  std::string num;
};
