#include "inventory/popups/CMyInfoBuyInven.h"

#include "character/requests/CharacterPackets.h"
#include "character/ui/Widgets.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "inventory/popups/PendingRequests.h"

namespace {

// The category of the tab showing, by its marker; none on the coupons tab.
const char* OpenCategory(const cMyRoomPanel& panel) {
  struct Marker {
    cMyRoomPanel::Ref cMyRoomPanel::*marker;
    const char* ctg;
  };
  for (const Marker& m : {Marker{&cMyRoomPanel::OEquip, "0"}, Marker{&cMyRoomPanel::OUse, "1"},
                          Marker{&cMyRoomPanel::OCos, "2"}, Marker{&cMyRoomPanel::OSkill, "3"}}) {
    engine::GameObject* obj = (panel.*m.marker).get();
    if (obj && obj->activeSelf()) return m.ctg;
  }
  return nullptr;
}

}  // namespace

void CMyInfoBuyInven::OnClick() {
  if (_check_delayTime()) return;
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  const char* ctg = panel ? OpenCategory(*panel) : nullptr;
  if (!ctg) return;
  // A second tap before the answer would buy a second extension.
  if (pending::TradePending()) {
    kitui::WarnOnce("my-info: an extension is still being bought; the tap is ignored");
    return;
  }
  CharacterPackets::SendPurchaseInventorySlot(ctg);
}
