#include "character/wearing/InvenItemEquip.h"

#include "character/requests/CharacterPackets.h"
#include "character/wearing/WearRequestFlags.h"
#include "core/state/SharedObject2.h"

void InvenItemEquip::OnClick() {
  if (_check_delayTime()) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  // An item row leaves its issue sequence; a supply row none. "-1" marks no single item (the
  // start, a repair-all or a sale), never a copy the server could wear.
  if (!so.SelectItemSeq.empty() && so.SelectItemSeq != "-1") {
    CharacterPackets::SendEquipInfo(so.SelectItemSeq, eScene::SCENE_IN_GAME);
    wearflags::RaiseBaitChange("myitem_equip");
  } else if (CharacterPackets::SendSupplyEquipInfo(so.SelectItemID, eScene::SCENE_IN_GAME)) {
    wearflags::RaiseBaitChange("myitem_equip_supply");
  }
}
