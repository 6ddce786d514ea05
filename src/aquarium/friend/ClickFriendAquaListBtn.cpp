/*
 * Switches the popup on by its path below "AquariumList"; nothing here closes it.
 */
#include "aquarium/friend/ClickFriendAquaListBtn.h"

#include "core/ui/SceneLookup.h"

void ClickFriendAquaListBtn::OnClick() {
  if (_check_delayTime()) return;
  scenelookup::SetActive("AquariumList", kPopup, true);
}
