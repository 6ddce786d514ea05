#pragma once
// Click handler of a fish cell of the book's fish list: opens the fish's information popup,
// asks the loader for its model and the server for its size records.
#include "core/ui/ButtonManager.h"

class indexFishDetail : public ButtonManager {
 public:
  void OnClick() override;
};
