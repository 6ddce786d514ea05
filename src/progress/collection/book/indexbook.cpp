/*
 * Start sets the button looks, fills the header, asks for the collection list and finds the three
 * objects that Update watches. Update only ever turns "btn3" on, never off, and it does nothing
 * while the button is already visible.
 */
#include "progress/collection/book/indexbook.h"

#include "core/ui/SceneLookup.h"
#include "core/widgets/ChangeBtnImg.h"
#include "platform/Log.h"
#include "progress/collection/CollectionPackets.h"
#include "progress/collection/book/IndexBookBaseInfo.h"

using engine::GameObject;

void indexbook::Start() {
  GameObject* manager = GameObject::Find("SceneManager");
  if (ChangeBtnImg* buttons = manager ? manager->GetComponent<ChangeBtnImg>() : nullptr)
    buttons->SetIndexBookBtn();
  else
    engine::Log::Warning("collection book: no button looks on SceneManager; btn3 keeps its sprite");
  // The header does not depend on the list answer, so it is filled before the request goes out.
  if (auto* header = gameObject()->GetComponent<IndexBookBaseInfo>()) header->SetIndexBookUserInfo();
  CollectionPackets::SendIndexBook();
  GameObject& root = *gameObject();
  Obj_HomeButton = scenelookup::Required(root, "Camera/IndexAnchor/Panel_back/Panel_topright_btn/btn3");
  Obj_FishList = scenelookup::Required(root, "Camera/IndexAnchor/PopupFishlist");
  Obj_FishInfo = scenelookup::Required(root, "Camera/IndexAnchor/PopupFishInfo");
}

void indexbook::Update() {
  GameObject* home = Obj_HomeButton.get();
  if (!home || home->activeSelf()) return;
  const GameObject* list = Obj_FishList.get();
  const GameObject* info = Obj_FishInfo.get();
  // A popup that was not found counts as closed, so it cannot keep "btn3" hidden for good.
  if ((list && list->activeSelf()) || (info && info->activeSelf())) return;
  home->SetActive(true);
}
