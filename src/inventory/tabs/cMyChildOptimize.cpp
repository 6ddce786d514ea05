/*
 * Switches off list rows that lie outside a window around the scroll position. Update picks the
 * list of the open tab and calls Optimize only when the clip centre has moved to another whole
 * unit since the last pass. Optimize then sets each row of the grid active or inactive by its
 * local y.
 */
#include "inventory/tabs/cMyChildOptimize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "character/ui/Widgets.h"
#include "core/ui/SceneLookup.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "platform/UIScrollView.h"

using engine::GameObject;

namespace {

constexpr int kRowSpacing = 80;
constexpr float kBelowCentre = 400;  // the window reaches this far down from the clip centre
constexpr float kAboveCentre = 80;   // and this far up

// Whole units toward zero, as a cast; a position past the range reads as its bound, none as 0.
std::int64_t Whole(float v) {
  // The bound lies below the 64-bit limit of about 9.22e18, so the cast is defined even for
  // infinities. 399.9 gives 399 and -0.5 gives 0.
  constexpr float kBound = 9.0e18f;
  return std::isnan(v) ? 0 : static_cast<std::int64_t>(std::clamp(v, -kBound, kBound));
}

bool Shown(const cMyRoomPanel::Ref& marker) {
  GameObject* obj = marker.get();
  return obj && obj->activeSelf();
}

const engine::UIPanel* ClipOf(const GameObject& list) {
  const auto* clip = list.GetComponent<engine::UIPanel>();
  if (!clip)
    kitui::WarnOnce("my-info list culling: the list \"" + list.name() + "\" has no panel; not culled");
  return clip;
}

}  // namespace

void cMyChildOptimize::Update() {
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  if (!panel) return;
  GameObject* list = nullptr;
  const char* gridName = nullptr;
  if (Shown(panel->OEquip)) {
    list = panel->EquipPanel.get(), gridName = "UIGrid";
  } else if (Shown(panel->OUse)) {
    list = panel->UsePanel.get(), gridName = "UIGrid2";
  } else if (Shown(panel->OCos)) {
    list = panel->CosPanel.get(), gridName = "UIGrid3";
  } else {
    return;
  }
  GameObject* grid = list ? scenelookup::Required(*list, gridName) : nullptr;
  // An empty grid returns before oldHeight is touched, so its position is not recorded as handled.
  if (!grid || grid->childCount() == 0) return;
  const engine::UIPanel* clip = ClipOf(*list);
  if (!clip) return;
  using Int = std::numeric_limits<int>;
  // Clamped to the range of int first, so that the narrowing cast cannot change the value.
  NewHeight = static_cast<int>(
      std::clamp<std::int64_t>(Whole(clip->finalClipRegion().center.y), Int::min(), Int::max()));
  // A move from 120.2 to 120.9 stays at 120 and costs no pass over the rows.
  if (NewHeight == oldHeight) return;
  Optimize(*grid);
  oldHeight = NewHeight;
}

void cMyChildOptimize::Optimize(GameObject& grid) {
  const int n = grid.childCount();
  GameObject* list = grid.parent();
  if (n < 1 || !list) return;
  const engine::UIPanel* clip = ClipOf(*list);
  if (!clip) return;
  const float y = clip->finalClipRegion().center.y;
  // Rows run downward from 0 in steps of 80, so ten rows end at 80 - 800 = -720. The 64-bit
  // product cannot overflow for any int count.
  const std::int64_t last = kRowSpacing - std::int64_t{kRowSpacing} * n;
  for (GameObject* row : grid.children()) {
    const float p = row->transform.localPosition().y;
    const std::int64_t whole = Whole(p);
    // The first and last rows stay active at every scroll position. With y = -200 the window is
    // -600 to -120, bounds excluded, so of ten rows those at -160 to -560 show, plus 0 and -720.
    row->SetActive(whole == 0 || whole == last || (y - kBelowCentre < p && p < y + kAboveCentre));
  }
}
