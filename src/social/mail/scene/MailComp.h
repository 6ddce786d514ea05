#pragma once
// The data of one mailbox row, as its list gave it: the gift's or note's seq, and a note's writer
// and text. `Title` is filled by no list.
#include <string>

#include "platform/GameObject.h"

class MailComp : public engine::Component {
 public:
  std::string seq;
  std::string ID;
  std::string Title;
  std::string contents;
};
