/*
 * Puts the stored repair cost into the in-game repair panel, or shows a popup text instead when
 * the cost is zero.
 */
#include "character/repair/SetRepairCash.h"

#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/records/CMyItemDetailInfo.h"
#include "platform/GameObject.h"

using engine::GameObject;

void SetRepairCash::OnClick() {
  if (_check_delayTime()) return;
  const std::string& cost = CMyItemDetailInfo::mRepairCost;
  // Compared as text, so only exactly "0" stops here; an empty cost goes on to the panel.
  if (cost == "0") {
    GlobalFunc::LocalLanguagePopup("183");
    return;
  }
  GameObject* root = GameObject::Find("Ingame_Popup");
  if (!root) {
    kitui::WarnOnce("no popup root \"Ingame_Popup\"; the repair cost is not shown");
    return;
  }
  root->SetActive(true);
  GameObject* panel = kitui::Part(*root, "Camera/Anchor/Panel/PanelRepair1");
  kitui::Show(panel, true);
  if (panel) kitui::SetText(kitui::Part(*panel, "ButtonBuy/LabelNeedGold"), cost);
}
