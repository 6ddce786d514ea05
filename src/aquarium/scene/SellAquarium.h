#pragma once
// A tank row's sell button (the row is its parent): a tank with fish or the representative tank
// is refused here; an empty tank opens the first of two confirmations with its price.
#include <string>
#include <string_view>

#include "core/ui/ButtonManager.h"

class SellAquarium : public ButtonManager {
 public:
  static constexpr const char* kPriceLabel = "Panel_BuyAqua/aqua_buy_cost/Labelprice";

  void OnClick() override;

  /// Shows a sale confirmation (`what` names it for the log) with `price` in its price label.
  static void ShowPricePopup(const engine::Weak<engine::GameObject>& popup, std::string_view what,
                             const std::string& price);
};
