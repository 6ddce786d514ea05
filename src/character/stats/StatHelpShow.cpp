/*
 * Looks up the anchor once on waking, then puts a new popup under it for each accepted click.
 */
#include "character/stats/StatHelpShow.h"

#include "platform/Log.h"
#include "platform/Scenes.h"

void StatHelpShow::Awake() {
  engine::GameObject* ui = engine::GameObject::Find("UI");
  _StatHelp_Position = ui ? ui->Child("Camera/Anchor") : nullptr;
}

void StatHelpShow::OnClick() {
  if (_check_delayTime()) return;
  engine::Template popup = engine::LoadTemplate("2D/Prefebs/Panel_Stat_Ex");
  if (!popup) return;  // the loader has logged it
  engine::GameObject* panel = engine::Instantiate(popup, _StatHelp_Position.get());
  _StatHelp_Panel = panel;
  // The panel already sits under the anchor, so these offsets are local to it: z is -800 for the
  // shop, -420 for bag and friend.
  if (_stathelp == eStatHelp::e_StatHelp_SHOP) {
    panel->transform.SetLocalPosition({0, 0, -800});
  } else if (_stathelp == eStatHelp::e_StatHelp_BAG || _stathelp == eStatHelp::e_StatHelp_FRIEND) {
    panel->transform.SetLocalPosition({0, 0, -420});
  }
  panel->transform.SetLocalScale({1, 1, 1});
}
