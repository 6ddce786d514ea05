/*
 * Opens the repair confirmation with the cost held in CMyItemDetailInfo, or shows a notice in the
 * shared one-button popup when there is nothing to repair.
 */
#include "inventory/popups/CRefairMenuActive.h"

#include "character/ui/Widgets.h"
#include "core/popups/PopupBasic.h"
#include "core/records/CMyItemDetailInfo.h"
#include "data/CConvertKorean.h"
#include "inventory/popups/CMyInfoPopup.h"

namespace {

// "Nothing to repair" in the one-button popup.
void ShowNoRepairNeeded() {
  engine::GameObject* obj = engine::GameObject::Find("Popup_Basic");
  auto* basic = obj ? obj->GetComponent<PopupBasic>() : nullptr;
  if (!basic) {
    kitui::WarnOnce("my-info repair: no \"Popup_Basic\"; the no-repair notice is not shown");
    return;
  }
  kitui::Show(basic->CameraObj.get(), true);
  kitui::SetText(basic->txt.get(), CConvertKorean::GetText("129"));
}

}  // namespace

void CRefairMenuActive::OnClick() {
  if (_check_delayTime()) return;
  const std::string& cost = CMyItemDetailInfo::mRepairCost;
  // The cost stays text throughout: only the exact string "0" leads to the notice, and other text
  // goes to the label as it stands.
  if (cost == "0") {
    ShowNoRepairNeeded();
    return;
  }
  // Find is used here instead of ShowPanel because the panel object itself is needed to reach the
  // cost label inside it.
  CMyInfoPopup* popup = CMyInfoPopup::Find();
  engine::GameObject* repair = popup ? popup->Repair.get() : nullptr;
  if (!repair) {
    kitui::WarnOnce("my-info repair: no repair panel; the repair cannot be confirmed");
    return;
  }
  repair->SetActive(true);
  kitui::SetText(kitui::Part(*repair, "repair_cost/LabelNeedGold"), cost);
}
