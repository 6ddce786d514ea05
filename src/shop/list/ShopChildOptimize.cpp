/*
 * Switches product blocks on or off by comparing each one's local y with the clipping panel's
 * centre.
 */
#include "shop/list/ShopChildOptimize.h"

#include "core/ui/SceneLookup.h"
#include "platform/UIScrollView.h"

namespace {

constexpr float kBelowCentre = 500;
constexpr float kAboveCentre = 230;

}  // namespace

void ShopChildOptimize::Update() {
  const engine::GameObject& grid = *gameObject();
  const auto& blocks = grid.children();
  if (blocks.empty()) return;
  engine::GameObject* list = grid.parent();
  const auto* clip = list ? scenelookup::RequiredComponent<engine::UIPanel>(*list, "UIPanel") : nullptr;
  if (!clip) return;
  const float y = clip->finalClipRegion().center.y;
  // With fewer than three blocks the body never runs, because the two end blocks are left out.
  for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
    engine::GameObject* block = blocks[i];
    const float p = block->transform.localPosition().y;
    // Both bounds are exclusive: with y at -1000, blocks between -1500 and -770 are shown.
    block->SetActive(y - kBelowCentre < p && p < y + kAboveCentre);
  }
}
