/*
 * Stores the chosen player and both scene names in SharedObject2 before it asks for the scene
 * change, so they are set when loading begins.
 */
#include "social/friends/rows/VisitFriend.h"

#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"

void VisitFriend::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_VisiteFriendCharID = m_CharID;
  so.m_BeforScene = "Scene_Friends";
  so.NextScene = "Scene_Frdinfo";
  Subsystems::Get<IScenes>().MoveLoadingScene(false);
}
