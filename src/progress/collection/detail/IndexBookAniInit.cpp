/*
 * Plays kOut on the popup's model holder and then resets its tap state. Both calls are needed:
 * PlayAnimation leaves m_Clicked as it is, so without the reset a tap after a model that was in
 * would play kOut again.
 */
#include "progress/collection/detail/IndexBookAniInit.h"

#include "core/ui/SceneLookup.h"
#include "progress/collection/detail/Detail_IndexBook.h"

void IndexBookAniInit::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject* cube =
      scenelookup::Required("BackGround", "Camera/IndexAnchor/PopupFishInfo/PanelFishImage/Cube");
  auto* holder = cube ? scenelookup::RequiredComponent<Detail_IndexBook>(*cube, "Detail_IndexBook") : nullptr;
  if (!holder) return;
  holder->PlayAnimation(Detail_IndexBook::kOut);
  holder->SetClickedFlage();
}
