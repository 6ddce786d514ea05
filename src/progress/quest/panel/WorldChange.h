#pragma once
// The world paging arrows of the stage list: stage 1 of the previous or next world, its quest
// list asked for as a chosen stage's is.
#include "core/ui/ButtonManager.h"

class WorldChangeLeft : public ButtonManager {
 public:
  void OnClick() override;
};

class WorldChangeRight : public ButtonManager {
 public:
  void OnClick() override;
};
