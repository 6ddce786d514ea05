/*
 * Moves the highlight among the tank rows and remembers the clicked row in prevSelectAqua, which
 * the sale and representative-tank buttons read.
 */
#include "aquarium/scene/SelectAquarium.h"

#include "aquarium/scene/AquariumManager.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"

using engine::GameObject;

namespace {
constexpr const char* kHighlight = "Sprite (bg_aquaselect)";
}

void SelectAquarium::Highlight(GameObject& row) {
  if (GameObject* grid = row.parent()) {
    for (GameObject* sibling : grid->children()) {
      // The buy row is left out of the highlight lookup, as are the steps for `row` itself, which
      // follow below.
      if (sibling != &row && sibling->name() != AquariumManager::kBuyRowName)
        scenelookup::SetActive(*sibling, kHighlight, false);
    }
  }
  scenelookup::SetActive(row, kHighlight, true);
}

void SelectAquarium::OnClick() {
  if (_check_delayTime()) return;
  Highlight(*gameObject());
  SharedObject2::GetInstance()->prevSelectAqua = gameObject();
}
