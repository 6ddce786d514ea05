/*
 * Deactivates the object linked in m_PupUpCloseBtn, unless _check_delayTime() holds the click
 * back.
 */
#include "aquarium/scene/ClickAquariumShopClose.h"

#include "core/ui/SceneLookup.h"

void ClickAquariumShopClose::OnClick() {
  if (_check_delayTime()) return;
  scenelookup::SetActive(m_PupUpCloseBtn, "m_PupUpCloseBtn", false);
}
