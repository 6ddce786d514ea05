/*
 * Stateless helpers over the scene tree, the SharedObject2 session and the packet, popup and scene
 * code, so callers need hold nothing between calls.
 */
#include "progress/tutorial/TutorialFlow.h"

#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "progress/quest/NextQuestPopup.h"
#include "progress/tutorial/TutorialPackets.h"

using engine::GameObject;

void TutorialFlow::Guide(const std::string& path, bool shown) {
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (GameObject* guide = tutorial ? scenelookup::Optional(*tutorial, path) : nullptr) {
    guide->SetActive(shown);
  } else if (shown) {
    // Only a guide that should appear is worth an error; hiding one that is absent already has the
    // wanted result.
    scenelookup::ErrorOnce("tutorial: no guide \"" + path + "\" under \"Tutorial\"");
  }
}

void TutorialFlow::Report(const std::string& type, const std::string& tutorialIndex) {
  TutorialPackets::SendTutorialComplete(type, tutorialIndex);
}

void TutorialFlow::ClearQuestMarks() {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_BeforQuestRegionID.clear();
  so.g_BeforQuestStageID.clear();
  so.g_BeforQuestNum.clear();
}

void TutorialFlow::ShowNextQuest() {
  const SharedObject2& so = *SharedObject2::GetInstance();
  NextQuestPopup::ShowNextQuestPopUp(so.g_CompQuestRegionID, so.g_CompQuestStageID, so.g_CompQuestNum);
}

void TutorialFlow::MoveTo(const std::string& scene, bool loading) {
  // MoveLoadingScene gets only the loading flag, so the target has to be in NextScene before the
  // call.
  SharedObject2::GetInstance()->NextScene = scene;
  Subsystems::Get<IScenes>().MoveLoadingScene(loading);
}
