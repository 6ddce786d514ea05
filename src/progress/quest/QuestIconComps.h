#pragma once
// What the fishing scene's quest buttons open: the main button's quest and each daily button's.
#include <string>

#include "platform/GameObject.h"

class MainQuestIconComp : public engine::Component {
 public:
  std::string world;
  std::string stage;
  std::string num;
};

class SubQuestIconComp : public engine::Component {
 public:
  std::string quest_id;
  std::string quest_seq;
};
