/*
 * Sets the four objects of each tab from one comparison with the selected index, so a selection of
 * -1 leaves every tab unselected.
 */
#include "character/ui/TabBar.h"

#include "core/ui/SceneLookup.h"

namespace tabbar {

void Draw(engine::GameObject& bar, std::span<const Tab> tabs, int selected) {
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    const Tab& tab = tabs[k];
    const bool on = static_cast<int>(k) == selected;
    for (const char* name : {tab.selected, tab.onCaption}) scenelookup::SetActive(bar, name, on);
    for (const char* name : {tab.button, tab.offCaption}) scenelookup::SetActive(bar, name, !on);
  }
}

}  // namespace tabbar
