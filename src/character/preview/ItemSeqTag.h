#pragma once
// Carries an item's code and issue sequence on a scene object; no operation reads them.
#include <string>

#include "platform/GameObject.h"

class ItemSeqTag : public engine::Component {
 public:
  std::string tag_code;
  std::string tag_issue_seq;
};
