/*
 * Confirms a sale: it stops while a trade request is pending, puts the worn-slot frame back to
 * normal, and sends the request that fits the selected item's type. It relies on an earlier item
 * click having stored the selection in SharedObject2 and the category in the panel.
 */
#include "inventory/popups/CMyInfoSellItem.h"

#include "character/requests/CharacterPackets.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/ui/Widgets.h"
#include "core/state/SharedObject2.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "inventory/popups/PendingRequests.h"
#include "platform/UIWidgets.h"

namespace {

// The worn-slot position serving the sold item's category gets its plain frame back.
void InitItemIconSlot(cMyRoomPanel& panel) {
  // Two categories share one frame because a worn-slot position serves a gear piece and a costume
  // piece.
  struct Slot {
    const char* categories[2];
    cMyRoomPanel::Ref cMyRoomPanel::*frame;
  };
  // Category "6", the worn upper, matches the second row and resets m_IconGrade2. "4" fills both
  // places because the float's position has no costume part.
  static const Slot kSlots[] = {{{"0", "5"}, &cMyRoomPanel::m_IconGrade1},
                                {{"1", "6"}, &cMyRoomPanel::m_IconGrade2},
                                {{"4", "4"}, &cMyRoomPanel::m_IconGrade3},
                                {{"2", "7"}, &cMyRoomPanel::m_IconGrade4},
                                {{"3", "8"}, &cMyRoomPanel::m_IconGrade5}};
  for (const Slot& s : kSlots) {
    // A category outside the table matches no row, so no frame changes.
    if (panel.mSelectedCategory != s.categories[0] && panel.mSelectedCategory != s.categories[1]) continue;
    engine::GameObject* frame = (panel.*s.frame).get();
    if (auto* sprite = frame ? frame->GetComponent<engine::UISprite>() : nullptr) {
      sprite->spriteName = "itembox_normal";
    } else {
      kitui::WarnOnce("my-info: a worn-slot grade frame is missing or has no sprite; left as it is");
    }
    return;
  }
}

}  // namespace

void CMyInfoSellItem::OnClick() {
  if (_check_delayTime()) return;
  // A second tap before the answer would sell a second item of the same kind.
  if (pending::TradePending()) {
    kitui::WarnOnce("my-info: a sale is still waiting for its answer; the tap is ignored");
    return;
  }
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) InitItemIconSlot(*panel);
  CCharacterStatusInfo::InitRevisionPenal();
  const SharedObject2& so = *SharedObject2::GetInstance();
  // Type 2 is a supply and is sold by item id; type 1 is sold by seq. Other types send nothing.
  if (so.m_SelectMyItemType == 2) {
    CharacterPackets::SendSupplyItemSell(engine::TextOrEmpty(so.m_SelectMyITemID));
  } else if (so.m_SelectMyItemType == 1) {
    CharacterPackets::SendSellMyItem(so.SelectItemSeq);
  }
}
