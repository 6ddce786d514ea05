#pragma once
// The body panel of the note detail: `desc` is the label the opened note's text goes into.
#include "platform/GameObject.h"

class MailIn : public engine::Component {
 public:
  engine::Weak<engine::GameObject> desc;
};
