/*
 * Retries every frame after OnEnable until pricecolour::Apply returns true, then records the look
 * it used. With neither sprite shown the name is empty, which selects the gold look.
 */
#include "shop/buy/ChangeColorInShop.h"

#include "shop/buy/PriceColour.h"

void ChangeColorInShop::Update() {
  if (!m_OneFlage) return;
  static constexpr pricecolour::Look kCash{"[5dae44]", 21, 38, 9};
  static constexpr pricecolour::Look kGold{"[f4ff4b]", 69, 61, 24};
  const pricecolour::Look& look =
      pricecolour::ShownSprite(m_MoneyObjSprite1, m_MoneyObjSprite2) == "icon_cash" ? kCash : kGold;
  if (!pricecolour::Apply(*gameObject(), look)) return;
  m_TextColor = look.code;
  m_OutLineR = look.r, m_OutLineG = look.g, m_OutLineB = look.b;
  m_OneFlage = false;
}
