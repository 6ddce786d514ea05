#pragma once
// The stage drop-down of the stage list: the picked stage name opens that stage's quests.
#include <string>

#include "platform/GameObject.h"

class ListItemChange : public engine::Component {
 public:
  ListItemChange();
  void OnSelectionChange(const std::string& item);
};
