/*
 * Deactivates the object linked in m_CloseAquaListBtn, unless _check_delayTime() holds the click
 * back.
 */
#include "aquarium/scene/ClickCloseAquaListBtn.h"

#include "core/ui/SceneLookup.h"

void ClickCloseAquaListBtn::OnClick() {
  if (_check_delayTime()) return;
  scenelookup::SetActive(m_CloseAquaListBtn, "m_CloseAquaListBtn", false);
}
