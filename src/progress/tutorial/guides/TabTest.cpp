/*
 * Hides guide_randing2 on a click, but only while m_IsTutorial is set and g_TutorialNum is "3".
 */
#include "progress/tutorial/guides/TabTest.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"

void TabTest::OnClick() {
  if (_check_delayTime()) return;
  const SharedObject2& so = *SharedObject2::GetInstance();
  if (!so.m_IsTutorial || so.g_TutorialNum != "3") return;
  scenelookup::SetActive("Tutorial", "Camera/Anchor/guide_randing2", false);
}
