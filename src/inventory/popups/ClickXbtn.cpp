/*
 * Hides the object named "PanelpopupEq" if one is found, and otherwise does nothing.
 */
#include "inventory/popups/ClickXbtn.h"

#include "platform/GameObject.h"

void ClickXbtn::OnClick() {
  if (_check_delayTime()) return;
  if (engine::GameObject* popup = engine::GameObject::Find("PanelpopupEq")) popup->SetActive(false);
}
