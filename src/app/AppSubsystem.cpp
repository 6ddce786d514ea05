/*
 * Answers four interfaces by passing each call on to the class that does the work, and keeps no
 * state of its own. The saved language goes through GameSaver, whose setter also commits the whole
 * settings record. Calls that depend on an object in the scene check for it first where a missing
 * one has an answer: a level of 0, or a logged error.
 */
#include "app/AppSubsystem.h"

#include "app/GameSaver.h"
#include "app/assets/AssetLoad.h"
#include "app/backkey/BackBtnPress.h"
#include "app/mainmenu/MainMenuPackets.h"
#include "app/platform/NPluginController.h"
#include "app/platform/Vibration.h"
#include "app/scenes/SceneManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void AppSubsystem::MoveLoadingScene(bool loading) { SceneManager::GetInstance()->MoveLoadingScene(loading); }

void AppSubsystem::SendMainSceneInfo(eScene scene) { MainMenuPackets::SendMainSceneInfo(scene); }

void AppSubsystem::SetVibrator(const std::string& index) { Vibration::SetVibrator(index); }

void AppSubsystem::StopVibe() { NPluginController::Instance()->StopVibe(); }

LOCAL_LANGUAGE AppSubsystem::SavedLanguage() { return GameSaver::localLanguage(); }

void AppSubsystem::SetSavedLanguage(LOCAL_LANGUAGE language) { GameSaver::localLanguage(language); }

// Searches by name on each call, so no pointer outlives a scene change. A missing object and a
// missing component both give 0, the same answer as a curlevel of 0.
int AppSubsystem::CurLevel() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  BackBtnPress* back = manager ? manager->GetComponent<BackBtnPress>() : nullptr;
  return back ? back->curlevel : 0;
}

void AppSubsystem::PlayEffectSound(int index) { SceneManager::GetInstance()->PlayEffectSound(index); }

void AppSubsystem::SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName,
                                       int mapIndex, int catchcount) {
  AssetLoad* loader = AssetLoad::Find();
  // Without a loader the request is dropped, not queued; the log line is its only trace.
  if (!loader) {
    engine::Log::Error("AssetLoad: no asset loader on \"SceneManager\"; " + functionCtg + " " + fileName +
                       " is not loaded");
    return;
  }
  loader->SetCoroutineFuntion(functionCtg, fileName, mapIndex, catchcount);
}
