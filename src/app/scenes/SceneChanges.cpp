/*
 * Hands scene requests to their owners and looks the current level up afresh on each call.
 */
#include "app/scenes/SceneChanges.h"

#include "app/backkey/BackBtnPress.h"
#include "app/mainmenu/MainMenuPackets.h"
#include "app/scenes/SceneManager.h"
#include "platform/GameObject.h"

void SceneChanges::MoveLoadingScene(bool loading) { SceneManager::GetInstance()->MoveLoadingScene(loading); }

void SceneChanges::SendMainSceneInfo(eScene scene) { MainMenuPackets::SendMainSceneInfo(scene); }

int SceneChanges::CurLevel() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  BackBtnPress* back = manager ? manager->GetComponent<BackBtnPress>() : nullptr;
  // Level 0 is the answer when the "SceneManager" object is not found or carries no BackBtnPress.
  return back ? back->curlevel : 0;
}
