/*
 * Names the mailbox as NextScene first, then asks SceneManager to move.
 */
#include "social/mail/scene/ClickMail.h"

#include "app/scenes/SceneManager.h"
#include "core/state/SharedObject2.h"

void ClickMail::OnClick() {
  SharedObject2::GetInstance()->NextScene = "Scene_Mailbox";
  SceneManager::GetInstance()->MoveLoadingScene(false);
}
