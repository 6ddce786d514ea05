/*
 * While m_OneFlage is set, every frame picks a look from the shown item sprite and passes it to
 * pricecolour::Apply. The flag set by OnEnable falls only once Apply returns true, so a label
 * still in markup is retried next frame.
 */
#include "shop/buy/ChangeColorInItemIcon.h"

#include "shop/buy/PriceColour.h"

void ChangeColorInItemIcon::Update() {
  if (!m_OneFlage) return;
  static constexpr pricecolour::Look kCash{"[5dae44]", 21, 38, 9};
  static constexpr pricecolour::Look kGold{"[f4ff4b]", 69, 61, 24};
  static constexpr pricecolour::Look kOther{"[ffffff]", 0, 0, 0};
  const std::string sprite = pricecolour::ShownSprite(m_ItemObjSprite1, m_ItemObjSprite2);
  const pricecolour::Look& look = sprite == "itemicon_cash"   ? kCash
                                  : sprite == "itemicon_gold" ? kGold
                                                              : kOther;
  if (!pricecolour::Apply(*gameObject(), look)) return;
  m_TextColor = look.code;
  m_OutLineR = look.r, m_OutLineG = look.g, m_OutLineB = look.b;
  m_OneFlage = false;
}
