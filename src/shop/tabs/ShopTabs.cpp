/*
 * Redraws the shop's tab bar, or does nothing without a bar object.
 */
#include "shop/tabs/ShopTabs.h"

#include "core/ui/SceneLookup.h"

namespace shoptabs {

void DrawBar(int value) {
  engine::GameObject* bar = scenelookup::Required(kBar);
  if (!bar) return;
  tabbar::Draw(*bar, kTabs, value);
}

}  // namespace shoptabs
