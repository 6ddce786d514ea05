#pragma once
// The refresh button: both lists again, the notes first.
#include "core/ui/ButtonManager.h"

class SendMailList : public ButtonManager {
 public:
  void OnClick() override;
};
