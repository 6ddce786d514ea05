/*
 * Leaves the current scene when a return button is clicked. The click must pass the delay check
 * and the full-aquarium hold; then Destination picks a row of kMainMenuReturnRows, RunStep carries
 * out its side effect, and its scene names go to the session and to SceneManager. Where the player
 * came from is read from SharedObject2, which the steps may change.
 */
#include "app/mainmenu/MainMenuInvoke.h"

#include "app/scenes/SceneManager.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

namespace {

using engine::GameObject;

constexpr unsigned kLoopSound4 = 4;
constexpr unsigned kMusic = 0;

// Null means no sound manager: the callers skip the sound, and the change of scene still goes
// ahead.
SoundScript* LoopSounds() {
  SoundScript* sounds = SoundScript::Find();
  if (!sounds)
    engine::Log::Warning(std::string("MainMenuInvoke: no sound manager on ") + SoundScript::kObjectName);
  return sounds;
}

}  // namespace

// The first matching row wins, so the order of the table is its priority and moving a row can
// change the destination. Null means that no row applies.
const MainMenuReturnRow* MainMenuInvoke::Destination(std::string_view beforeScene,
                                                     std::string_view currentScene, bool triggered) {
  for (const MainMenuReturnRow& row : kMainMenuReturnRows) {
    switch (row.when) {
      case ReturnWhen::BeforeSceneIs:
        if (beforeScene == row.scene) return &row;
        break;
      case ReturnWhen::CurrentSceneIs:
        if (currentScene == row.scene) return &row;
        break;
      case ReturnWhen::Triggered:
        // This kind of row ignores its scene name. With triggered true it matches at once, and
        // rows after it are never reached.
        if (triggered) return &row;
        break;
    }
  }
  return nullptr;
}

// True keeps the player in the scene. The failure flag counts only while an AquaManager object
// exists.
bool MainMenuInvoke::HeldByFullAquarium() {
  SharedObject2& s = *SharedObject2::GetInstance();
  if (!GameObject::Find("AquaManager") || !s.AddToAquaFail) return false;
  // With the flag set but no fish recorded, the player is held without a panel.
  if (s.AddToAquaFailFish.empty()) return true;
  GameObject* popup = GameObject::Find("Aquarium_Popup");
  GameObject* panel = popup ? popup->Child("Camera/Anchor/Panel/Panel_aquafull_exit") : nullptr;
  if (!panel) {
    engine::Log::Warning("MainMenuInvoke: no full-aquarium exit panel");
    // The hold applies even when the panel cannot be shown.
    return true;
  }
  panel->SetActive(true);
  scenelookup::SetLabel(*panel, "Label_name", s.AddToAquaFailFishName);
  scenelookup::SetLabel(*panel, "Label_price", s.AddToAquaFailFishCost);
  return true;
}

void MainMenuInvoke::RunStep(ReturnStep step) {
  SharedObject2& s = *SharedObject2::GetInstance();
  switch (step) {
    case ReturnStep::None:
      break;
    case ReturnStep::StopLoopSound4:
      if (SoundScript* sounds = LoopSounds()) sounds->StopSound(kLoopSound4);
      break;
    case ReturnStep::ClearBeforeScene:
      s.m_BeforScene.clear();
      break;
    case ReturnStep::RestartMusic:
      if (SoundScript* sounds = LoopSounds()) {
        // Everything is stopped before the music channel is unmuted.
        sounds->AllStopSound();
        sounds->Mute(kMusic, false);
      }
      break;
    case ReturnStep::BeforeSceneMainMenu:
      s.m_BeforScene = "Scene_main";
      break;
  }
}

void MainMenuInvoke::OnClick() {
  if (_check_delayTime()) return;
  if (HeldByFullAquarium()) return;
  SharedObject2& s = *SharedObject2::GetInstance();
  // Cleared before a row is looked up, so it is lost even when the click leads nowhere.
  s.SendRankType.clear();
  if (GameObject* friends = GameObject::Find("SceneManager_friendList")) {
    if (GameObject* camera = friends->Child("Camera")) camera->SetActive(false);
  }
  // A disabled component only rules out the Triggered rows; those that compare scene names can
  // still match.
  const bool triggered = enabled() && (trigger == static_cast<int>(Trigger::OnClickedStartBtn) ||
                                       trigger == static_cast<int>(Trigger::OnClickedExitBtn));
  // The row is chosen before RunStep, because a step may clear or replace m_BeforScene, which the
  // choice depends on.
  const MainMenuReturnRow* row = Destination(s.m_BeforScene, s.currentScene, triggered);
  if (!row) return;
  RunStep(row->step);
  // The target is stored before the move to the loading scene begins, so it is already in place
  // there.
  s.NextScene = std::string(row->nextScene);
  SceneManager::GetInstance()->MoveLoadingScene(row->loading);
}
