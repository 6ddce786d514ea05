#pragma once
// The paid retry's wait, on the object "RetryObj". Its own issue fills the wait's end; until then
// the fields are kept and nothing is due.
#include "platform/GameObject.h"

class RetryObj : public engine::Component {
 public:
  bool bRetryWait = false;
  float fTime = 0;
};
