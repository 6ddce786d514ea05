#pragma once
// The refresh button that also asks for the unread count: the count, then both lists.
#include "core/ui/ButtonManager.h"

class RecvMailList : public ButtonManager {
 public:
  void OnClick() override;
};
