#pragma once
// The sell button of the catch result screen and of the aquarium's fish information popup:
// sells the current fish (SharedObject2::curFishSeq).
#include <optional>
#include <string>

#include "core/ui/ButtonManager.h"

class SellFish : public ButtonManager {
 public:
  void OnClick() override;

  /// The price of the fish last sold from the aquarium's fish rows, for the sale's gold effect;
  /// none for a sale elsewhere (the catch's own price is shown then). Taken once by the answer.
  static std::optional<std::string> TakeAquariumPrice();
};
