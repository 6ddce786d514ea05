/*
 * Runs the follow-up of a closed message popup. A tutorial guide takes precedence and ends the
 * click; otherwise the answer id from the parent's PopupAfter and the shared mail flag are each
 * checked and used up.
 */
#include "core/popups/PopupAfterBtn.h"

#include <string>

#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/popups/PopupAfter.h"
#include "core/popups/ShowChildOf.h"
#include "core/state/SharedObject2.h"

using engine::GameObject;

void PopupAfterBtn::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  const std::string& step = so->g_CurTutorialIndex;
  if ((step == "5" || step == "7" || step == "8") && GameObject::Find("Ingame")) {
    ShowChildOf("Tutorial", "Camera/Anchor/guide_casting1");
    return;
  }
  std::string resId;
  // Without a parent or a PopupAfter on it, resId stays empty and the scene change is skipped.
  if (GameObject* parent = gameObject()->parent()) {
    if (auto* after = parent->GetComponent<PopupAfter>()) {
      resId = after->res_id;
      after->res_id.clear();
    }
  }
  if (resId == "event_aqua_info_fail") {
    // The target scene is set before the loading scene is requested.
    so->NextScene = "Scene_main";
    Subsystems::Get<IScenes>().MoveLoadingScene(true);
  }
  if (so->g_MailAllGet) {
    Subsystems::Get<ICharacterRequests>().SendMainInfo(eScene::SCENE_MAIL_BOX);
    Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
    so->g_MailAllGet = false;
  }
}
