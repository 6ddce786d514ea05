/*
 * Reveals the second casting guide on a click, provided m_IsTutorial is set, g_CurTutorialIndex is
 * "3" and the "Ingame" object exists.
 */
#include "progress/tutorial/guides/Active_guide_casting2.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"

void Active_guide_casting2::OnClick() {
  if (_check_delayTime()) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  if (!so.m_IsTutorial || so.g_CurTutorialIndex != "3" || !engine::GameObject::Find("Ingame")) return;
  scenelookup::SetActive("Tutorial", "Camera/Anchor/guide_casting2", true);
}
