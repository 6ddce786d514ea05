#include "character/repair/RepairReplies.h"

#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::GameObject;
using kitui::Part;
using kitui::SetText;

namespace {

// Fills the confirmation `popup` with numbered text `question` and the cost at `costLabel`, and
// shows it.
void AskToRepairAll(GameObject* popup, const char* question, const char* costLabel, const std::string& cost) {
  if (!popup) return;
  SetText(Part(*popup, "LabelQuestion"), CConvertKorean::GetText(question));
  kitui::Show(popup, true);
  SetText(Part(*popup, costLabel), cost);
}

GameObject* MyInfoRepairAll() {
  GameObject* root = GameObject::Find("MyInfoUIPopup");
  if (!root) {
    kitui::WarnOnce("repair-all cost: neither \"Ingame_Popup\" nor \"MyInfoUIPopup\" is open; nothing shown");
    return nullptr;
  }
  return Part(*root, "Camera/Anchor/Panel/MyInfoPopup/PanelAllRepair1");
}

}  // namespace

void RecvAllRepairItem(const std::string& cost) {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (cost.empty()) {
    // No repair is offered at an unknown price; the cast-time mark goes as with a refusal.
    engine::Log::Warning("repair-all cost answer without \"repair_cost\"; nothing asked");
    so.g_RepairInGame = false;
    return;
  }
  if (GameObject* root = GameObject::Find("Ingame_Popup")) {
    // Asked at a cast because something worn is worn out: the question says so, once.
    const char* question = so.g_RepairInGame ? "105" : "106";
    so.g_RepairInGame = false;
    AskToRepairAll(Part(*root, "Camera/Anchor/Panel/Ingame_AllRepair"), question, "ButtonBuy/LabelNeedGold",
                   cost);
    return;
  }
  // Nibble fishing without the fishing scene's popups: the my-info confirmation asks, if open.
  AskToRepairAll(MyInfoRepairAll(), so.g_IsNibbleFising ? "105" : "106", "LabelNeedGold", cost);
}

void RecvAllRepairItemFail() {
  // A refused cost question leaves no cast-time mark for the next one.
  SharedObject2::GetInstance()->g_RepairInGame = false;
  GlobalFunc::LocalLanguagePopup("83");
}

void BindRepairReplies() {
  DispatchTable::Bind("RecvAllRepairItem",
                      [](const PacketReply& r) { RecvAllRepairItem(r.Str("repair_cost")); });
  DispatchTable::Bind("myitem_repair_all_equpied_cost_fail",
                      [](const PacketReply&) { RecvAllRepairItemFail(); });
}
