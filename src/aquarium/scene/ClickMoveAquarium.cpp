/*
 * Opens the move popup and refills its grid from the rows of the tank list. The AquaComp on each
 * listed row supplies the tank's data, and selectAquaSeq decides which tank is left out.
 */
#include "aquarium/scene/ClickMoveAquarium.h"

#include "aquarium/AquaEnums.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquariumManager.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"

using engine::GameObject;

void ClickMoveAquarium::OnClick() {
  if (_check_delayTime()) return;
  AquariumManager* manager = AquariumManager::Find();
  if (!manager) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  scenelookup::SetActive(manager->MoveAquaPopup, "MoveAquaPopup", true);
  GameObject* grid = scenelookup::Required(manager->MoveAquaGrid, "MoveAquaGrid");
  GameObject* tanks = scenelookup::Required(manager->AquariumGrid, "AquariumGrid");
  if (!grid || !tanks) return;
  // The old rows go first; otherwise a second opening would list the tanks twice.
  engine::DestroyChildren(grid);
  grid->SetActive(false);
  grid->SetActive(true);
  // At most five tank rows: the rebuild stays small.
  for (GameObject* row : tanks->children()) {
    // A destroyed row can still be among the children, and the buy row stands for no tank.
    if (row->destroyed() || row->name() == AquariumManager::kBuyRowName) continue;
    const AquaComp* tank = row->GetComponent<AquaComp>();
    if (!tank || tank->seq == so.selectAquaSeq) continue;
    manager->AddMoveAquarium(*tank);
  }
  // Runs after the rows are added, so that the layout and then the scroll position take them into
  // account.
  if (auto* layout = grid->GetComponent<engine::UIWidgetContainer>()) layout->Reposition();
  if (GameObject* view = grid->parent()) {
    if (auto* scroll = scenelookup::RequiredComponent<engine::UIScrollView>(*view, "UIScrollView"))
      scroll->ResetPosition();
  }
  so.currAquaEvent = AquaEvent::FishMove;
}
