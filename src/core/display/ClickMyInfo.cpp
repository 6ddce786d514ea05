/*
 * Sets NextScene before calling MoveLoadingScene, because the move goes to the scene named there.
 */
#include "core/display/ClickMyInfo.h"

#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"

void ClickMyInfo::OnClick() {
  SharedObject2::GetInstance()->NextScene = "Scene_Myinfo_RE";
  Subsystems::Get<IScenes>().MoveLoadingScene(false);
}
