#pragma once
// A screen's tab bar: per tab its selected object and on-caption, and its button (the unselected
// object) and off-caption. A missing object is logged once and skipped.
#include <span>

namespace engine {
class GameObject;
}

namespace tabbar {

struct Tab {
  const char* selected;
  const char* onCaption;
  const char* button;
  const char* offCaption;
};

/// Shows tab `selected`'s selected object and on-caption and hides its button and off-caption,
/// and the other way round for every other tab; an index outside `tabs` shows every tab unselected.
void Draw(engine::GameObject& bar, std::span<const Tab> tabs, int selected);

}  // namespace tabbar
