#include "shop/tabs/ShopTabs.h"

#include "core/ui/SceneLookup.h"

namespace shoptabs {

void DrawBar(int value) {
  engine::GameObject* bar = scenelookup::Required(kBar);
  if (!bar) return;
  for (std::size_t k = 0; k < kTabs.size(); ++k) {
    const Tab& tab = kTabs[k];
    const bool selected = static_cast<int>(k) == value;
    for (const char* name : {tab.selected, tab.onCaption}) scenelookup::SetActive(*bar, name, selected);
    for (const char* name : {tab.button, tab.offCaption}) scenelookup::SetActive(*bar, name, !selected);
  }
}

}  // namespace shoptabs
