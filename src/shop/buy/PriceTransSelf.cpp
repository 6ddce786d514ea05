/*
 * Keeps the separators in the label only while it is shown: OnEnable formats the text, and
 * OnDisable strips every comma, turning "1,234" back into "1234".
 */
#include "shop/buy/PriceTransSelf.h"

#include <algorithm>

#include "core/globalfunc/GlobalFunc.h"
#include "platform/UIWidgets.h"

void PriceTransSelf::OnEnable() {
  if (auto* label = gameObject()->GetComponent<engine::UILabel>())
    label->text = GlobalFunc::LetMoneyTYPE(label->text);
}

void PriceTransSelf::OnDisable() {
  if (auto* label = gameObject()->GetComponent<engine::UILabel>())
    label->text.erase(std::remove(label->text.begin(), label->text.end(), ','), label->text.end());
}
