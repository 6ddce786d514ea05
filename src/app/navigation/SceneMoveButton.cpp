/*
 * Carries out the navigation table: a click runs the row's first step, writes the way back and the
 * target scene into SharedObject2, requests the move and runs the after step. The row alone
 * decides what differs between buttons, so a new kind of step needs a NavStep value and a case in
 * Run.
 */
#include "app/navigation/SceneMoveButton.h"

#include <string>

#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneObjects.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IFishSale.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

namespace {

// The raid flag alone is not enough: the fishing state must also be LandingX, otherwise the way
// back is the fishing scene.
bool ReturningFromRaid() {
  return SharedObject2::GetInstance()->g_RaidGoBtn &&
         Subsystems::Get<IFishingState>().GameState() == eIngameState::eIngameState_LandingX;
}

// The index book's sound (eSound member _8).
constexpr unsigned kIndexBookSound = 4;

// Null after the warning; the sound steps then do nothing and the scene move still goes ahead.
SoundScript* LoopSounds() {
  SoundScript* sounds = SoundScript::Find();
  if (!sounds) engine::Log::Warning(std::string("no sound manager on ") + SoundScript::kObjectName);
  return sounds;
}

void HideCamera(const char* name) {
  if (engine::GameObject* obj = engine::GameObject::Find(name)) {
    if (engine::GameObject* camera = obj->FindChild("Camera")) camera->SetActive(false);
  }
}

}  // namespace

// Exact, case-sensitive match. The pointer refers into the constant table, so it stays valid for
// the whole run.
const NavigationRow* SceneMoveButton::RowNamed(std::string_view button) {
  for (const NavigationRow& r : kNavigationRows) {
    if (r.button == button) return &r;
  }
  return nullptr;
}

void SceneMoveButton::OnClick() {
  // Rows with debounced false skip the check entirely, so each of their clicks requests a move.
  if (row_.debounced && _check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  // Has to precede the switch: the shop row's sale depends on the fishing state as it was at the
  // click, before the raid flags are cleared and the move is requested.
  Run(row_.first);
  switch (row_.before) {
    case BeforeScene::Unchanged:
      break;
    case BeforeScene::Set:
      so->m_BeforScene = row_.beforeScene;
      break;
    case BeforeScene::CurrentIfMainMenu:
      if (so->currentScene == "Scene_main" || so->currentScene == "Scene_Ingame")
        so->m_BeforScene = so->currentScene;
      break;
    case BeforeScene::RaidReturn:
    case BeforeScene::RaidReturnAndClear:
      // Tested before g_RaidGoBtn is cleared below; clearing it first would make the test false
      // and send the back key to "Scene_Ingame" instead of "Scene_main".
      if (ReturningFromRaid()) {
        so->m_BeforScene = "Scene_main";
        if (row_.before == BeforeScene::RaidReturnAndClear) {
          so->g_RaidGoBtn = false;
          so->g_RaidAlarmFlage = false;
        }
      } else {
        so->m_BeforScene = "Scene_Ingame";
      }
      break;
  }
  so->NextScene = row_.nextScene;
  SceneManager::GetInstance()->MoveLoadingScene(row_.loading);
  Run(row_.after);
}

void SceneMoveButton::Run(NavStep step) {
  SharedObject2* so = SharedObject2::GetInstance();
  switch (step) {
    case NavStep::None:
      break;
    case NavStep::MissionAqua:
      so->IsMissionAqua = IsMission;
      break;
    case NavStep::FriendAquaBaseInfo:
      so->FriendAquaBaseInfoSetFlag = true;
      break;
    case NavStep::StopIndexBookSound:
      if (SoundScript* sounds = LoopSounds()) sounds->StopSound(kIndexBookSound);
      break;
    case NavStep::StopAllSounds:
      if (SoundScript* sounds = LoopSounds()) sounds->AllStopSound();
      break;
    case NavStep::EndTutorialStep3:
      // The three tutorial fields are reset together, and only at step "3"; at another step the
      // main button moves and the tutorial goes on.
      if (so->g_CurTutorialIndex == "3") {
        so->g_CurTutorialIndex.clear();
        so->g_TutorialNum.clear();
        so->m_IsTutorial = false;
      }
      break;
    case NavStep::HideMyInfoCovers:
      if (engine::GameObject* package = engine::GameObject::Find("UI Root (Package)/Camera"))
        package->SetActive(false);
      HideCamera("SceneManager_friendList");
      break;
    case NavStep::MyInfoStats:
      HideCamera("Popup_Item_Info");
      Subsystems::Get<ICharacterRequests>().SendStatInfo();
      break;
    case NavStep::AutoOff:
      so->currentAuto = false;
      break;
    case NavStep::ShopFromIngame:
      so->currentAuto = AutoShopMove;
      engine::Log::Debug(AutoShopMove ? "==================== auto true 1"
                                      : "==================== auto false 4");
      // Only the Landing state sells, not LandingX. Without a current fish the request carries an
      // empty sequence.
      if (Subsystems::Get<IFishingState>().GameState() == eIngameState::eIngameState_Landing)
        Subsystems::Get<IFishSale>().SendSellFish(so->curFishSeq.value_or(""));
      break;
    case NavStep::ClearRankType:
      so->SendRankType.clear();
      break;
  }
}
