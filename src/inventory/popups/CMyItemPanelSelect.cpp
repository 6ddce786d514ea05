/*
 * Makes the clicked grid block the current selection: its CPrefabInfo is copied into the panel and
 * SharedObject2, the old part icons are hidden, and the detail is requested. The sale and repair
 * confirmations later act on this stored selection.
 */
#include "inventory/popups/CMyItemPanelSelect.h"

#include "character/requests/CharacterPackets.h"
#include "character/ui/Widgets.h"
#include "core/state/SharedObject2.h"
#include "inventory/detail/DetailPopup.h"
#include "inventory/grid/CPrefabInfo.h"
#include "inventory/myinfo/cMyRoomPanel.h"

namespace {

// The detail fill shows the one part sprite that fits.
void InitItemPenal(cMyRoomPanel& panel) {
  engine::GameObject* popup = panel.oPanelPopup1.get();
  engine::GameObject* block = popup ? kitui::Part(*popup, "Myinfo_itemblock_equip") : nullptr;
  // Hiding the icons first keeps the previous item's sprite from showing beside the new one.
  if (block) detailpopup::HideIcons(*block);
}

}  // namespace

void CMyItemPanelSelect::OnClick() {
  if (_check_delayTime()) return;
  auto* info = gameObject()->GetComponent<CPrefabInfo>();
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  if (!info || !panel) {
    kitui::WarnOnce("my-info grid: a block was clicked without its data or its screen; ignored");
    return;
  }
  // True marks a selection from the grid; OpenInMyInfo sets false for a worn slot.
  panel->bEquipNoEquip = true;
  panel->mSelectedCategory = info->mCategory;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.SelectItemSeq = info->mSeq;
  so.m_SelectMyITemID = info->mID;
  so.m_SelectMyItemType = info->m_ItemType;
  InitItemPenal(*panel);
  // Type 2 is asked for by item id and type 1 by seq; another type is selected but sends no
  // request.
  if (info->m_ItemType == 2) {
    CharacterPackets::SendMySupplyItemDetailInfo(info->mID, eScene::SCENE_MYITEM_INFO);
  } else if (info->m_ItemType == 1) {
    CharacterPackets::SendMyItemDetailInfo(so.SelectItemSeq, eScene::SCENE_MYITEM_INFO, "");
  }
}
