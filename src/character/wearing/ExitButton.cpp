/*
 * Ends a preview by putting the worn equipment and costume back, then tidies the popup of
 * whichever screen is present; on neither screen only the stat gaps are hidden.
 */
#include "character/wearing/ExitButton.h"

#include "character/stats/CCharacterStatusInfo.h"
#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

void ExitButton::OnClick() {
  if (_check_delayTime()) return;
  CCharacterStatusInfo::InitRevisionPenal();
  // Checked first and left by return, so the fishing scene's steps do not run as well.
  if (GameObject::Find("MyInfoManager")) {
    GlobalFunc::ReturnOriEquip();
    GlobalFunc::ReturnOriCos();
    Subsystems::Get<IItemDetailPopup>().HideDetailPopup();
    return;
  }
  if (!GameObject::Find("Ingame")) return;
  GlobalFunc::ReturnOriEquip();
  GlobalFunc::ReturnOriCos();
  GameObject* ui = GameObject::Find("UI Root (2D)");
  GameObject* popup = ui ? kitui::Part(*ui, "Camera_ui/Anchor_Right/PanelpopupEq") : nullptr;
  // The worn look is already back by now, so a missing popup costs only the button and icon reset.
  if (!popup) return;
  kitui::Show(kitui::Part(*popup, "Button_upcloth"), false);
  GameObject* frame = kitui::Part(*popup, "Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)");
  if (auto* sprite = frame ? frame->GetComponent<engine::UISprite>() : nullptr)
    sprite->spriteName = "itembox_empty";
}
