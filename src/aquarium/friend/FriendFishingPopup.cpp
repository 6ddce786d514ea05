/*
 * A click on a friend's fish row copies the fish's seq and displayed name into SharedObject2, then
 * opens the question panel of the popup with that name.
 */
#include "aquarium/friend/FriendFishingPopup.h"

#include "aquarium/scene/AquaPopup.h"
#include "aquarium/scene/aquafishcom.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

void FriendFishingPopup::OnClick() {
  if (_check_delayTime()) return;
  GameObject* row = scenelookup::Required(SelectObj, "FriendFishingPopup.SelectObj");
  auto* fish = row ? scenelookup::RequiredComponent<aquafishcom>(*row, "aquafishcom") : nullptr;
  if (!fish) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // The choice is stored before the popup is looked up, so it holds even when no popup is found.
  so.selectfriendfishseq = fish->seq;
  GameObject* name = scenelookup::Required(*row, "Label_name");
  auto* label = name ? scenelookup::RequiredComponent<engine::UILabel>(*name, "UILabel") : nullptr;
  // The name is taken from the row's label as displayed, not from the fish id. Without a label the
  // name is empty and the question still opens.
  so.selectfriendfishName = label ? label->text : std::string();
  GameObject* popupObj = GameObject::Find("popup");
  auto* popup = popupObj ? scenelookup::RequiredComponent<AquaPopup>(*popupObj, "AquaPopup") : nullptr;
  if (!popup) return;
  if (GameObject* question = scenelookup::Required(popup->InGameQuestion, "AquaPopup.InGameQuestion")) {
    question->SetActive(true);
    scenelookup::SetLabel(*question, "LabelFishname", so.selectfriendfishName);
  }
}
