/*
 * A click sets the lock, then either requests the stage scene or opens a tutorial popup, depending
 * on the tutorial state in SharedObject2. Update counts frame time until the lock opens again.
 */
#include "app/navigation/MoveStageBtn.h"

#include <string>

#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneObjects.h"
#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Time.h"

namespace {

void MoveToStage() {
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_BeforScene.clear();
  so->NextScene = "Scene_stage";
  SceneManager::GetInstance()->MoveLoadingScene(false);
}

}  // namespace

void MoveStageBtn::Update() {
  if (!bPressed) return;
  delayCnt += engine::Time::deltaTime();
  // With frames of 0.5 s the third one reaches 1.5 and unlocks. The counter returns to 0 so that
  // the next lock runs its full time.
  if (delayCnt >= DELAY_TIME) {
    delayCnt = 0;
    bPressed = false;
  }
}

void MoveStageBtn::OnClick() {
  if (bPressed) return;
  // Set before the level check, so a click without a level also holds the button for the whole
  // delay.
  bPressed = true;
  if (Subsystems::Get<ICharacterFacts>().BasicInfo().lvl.empty()) return;  // the character has not arrived
  SharedObject2* so = SharedObject2::GetInstance();
  if (!so->m_IsTutorial) {
    MoveToStage();
  } else if (so->g_TutorialNum == "1") {
    // The guide ends this click: going on would request the stage a second time.
    MoveToStage();
    appscene::SetChildActive("Tutorial", "Camera/Anchor/guide_gamestart", true);
  } else if (so->g_TutorialRetry) {
    if (so->g_TutorialNum == "2" || so->g_TutorialNum == "3")
      appscene::SetChildActive("Tutorial", "Camera/Anchor/popup_skip" + so->g_TutorialNum, true);
  } else {
    MoveToStage();
  }
}
