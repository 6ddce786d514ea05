/*
 * Picks one of four requests from two facts: whether the popup was opened from the grid, and
 * whether an issue sequence was passed. A click passes the selected sequence for type 1 and an
 * empty text for type 2, which leads to the supply requests; other types send nothing.
 */
#include "character/wearing/WearEquip.h"

#include "character/requests/CharacterPackets.h"
#include "character/ui/Widgets.h"
#include "character/wearing/WearRequestFlags.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"

void WearEquip::OnClick() {
  if (_check_delayTime()) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  switch (so.m_SelectMyItemType) {
    case 1:
      SendEquipNoEquip(so.SelectItemSeq);
      break;
    case 2:
      SendEquipNoEquip("");
      break;
    default:
      break;
  }
}

void WearEquip::SendEquipNoEquip(const std::string& aSeq) {
  const std::string& supply = engine::TextOrEmpty(SharedObject2::GetInstance()->m_SelectMyITemID);
  const bool fromGrid = Subsystems::Get<IItemDetailPopup>().EquipNoEquip();
  constexpr eScene kMyInfo = eScene::SCENE_MY_ROOM_INFO;
  if (fromGrid && !aSeq.empty()) {
    CharacterPackets::SendEquipInfo(aSeq, kMyInfo);
    if (engine::GameObject* tutorial = engine::GameObject::Find("Tutorial"))
      kitui::Show(kitui::Part(*tutorial, "Camera/Anchor/Item_Enchant/Enchant3"), false);
  } else if (fromGrid) {
    CharacterPackets::SendSupplyEquipInfo(supply, kMyInfo);
  } else if (!aSeq.empty()) {
    CharacterPackets::SendUnEquipInfo(aSeq, kMyInfo);
  } else {
    // Must come before the request: the ids held now are remembered, and a refusal puts them back
    // if both are still empty.
    wearflags::EmptyChumIds();
    CharacterPackets::SendSupplyUnEquipInfo(supply, kMyInfo);
  }
}
