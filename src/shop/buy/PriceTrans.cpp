#include "shop/buy/PriceTrans.h"

#include "core/globalfunc/GlobalFunc.h"
#include "platform/UIWidgets.h"

void PriceTrans::OnEnable() {
  for (const auto& ref : Number_List) {
    engine::GameObject* obj = ref.get();
    auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr;
    if (!label) continue;
    // Formatted text, an empty one and a blank stay as they are.
    if (label->text.find(',') != std::string::npos || label->text.empty() || label->text == " ") continue;
    label->text = GlobalFunc::LetMoneyTYPE(label->text);
  }
}
