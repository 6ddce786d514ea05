/*
 * Carries out, for the fishing scene and for the stage map, what an answer asks of the screen that
 * sent the request. The same stage entry thus has two outcomes: the fishing scene is re-lit in
 * place, while the map goes on to load the fishing scene. Most operations hand straight over to
 * the scene's roles or to the character code.
 */
#include "fishing/session/answers/FishingAskingScreen.h"

#include <memory>
#include <string>

#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/ingame/StageGround.h"
#include "character/wearing/ItemEquipReplies.h"
#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/stage/StageLight.h"
#include "fishing/session/stage/StageRecord.h"
#include "fishing/session/stage/Weather.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Models.h"

using engine::GameObject;
using engine::Log;

void FishingAskingScreen::RedrawWornKit() {
  Log::Debug("iStageTime : " + std::to_string(GameDataObject::GetInstance()->m_iSelectedStage));
  const SharedObject2* so = SharedObject2::GetInstance();
  // Nibble fishing and a raid departure are ruled out first, then the scene's presence; the stage
  // ground is asked for last, and the inventory is redrawn only when it is loaded.
  if (so->g_IsNibbleFising || so->g_RaidGoBtn || !GameObject::Find("Ingame")) return;
  if (kitstage::LoadedStageGround()) Subsystems::Get<IFishingScene>().SetInventory(false);
}

void FishingAskingScreen::RepeatAfterRoomFound() { Subsystems::Get<ICasting>().StartCasting(); }

// Uses the weather number in GameDataObject, which the answer's handler stores before routing
// here.
void FishingAskingScreen::EnteredStage() {
  GameObject* lightObject = GameObject::Find("Point light");
  engine::Light* light = lightObject ? lightObject->GetComponent<engine::Light>() : nullptr;
  std::shared_ptr<const cTimeStageInfo> stage = stagerecord::ChosenStage();
  // Needs both the light and the chosen stage's record. Only a missing light is reported; a
  // missing record leaves the light as it was without a word.
  if (light && stage)
    stagelight::Relight(*light, *stage, GameDataObject::GetInstance()->m_iStageWeather);
  else if (!light)
    Log::Warning("enter_stage_ok: no \"Point light\" to re-light");
  GameObject* weatherObject = GameObject::Find("Weather");
  // Runs whether or not the light could be changed.
  if (Weather* w = weatherObject ? weatherObject->GetComponent<Weather>() : nullptr) w->Reset();
}

void FishingAskingScreen::ShowSupplyDetail() { MySupplyItemDetailInfo::ShowInFishingScene(); }

bool FishingAskingScreen::ItemWorn() { return wearsteps::FishingItemWorn(); }

bool FishingAskingScreen::SupplyWorn(bool unEquip) { return wearsteps::FishingSupplyWorn(unEquip); }

void StageSelectAskingScreen::EnteredStage() {
  // Set before the move, as the loading scene has to know where to go next.
  SharedObject2::GetInstance()->NextScene = "Scene_Ingame";
  Subsystems::Get<IScenes>().MoveLoadingScene(true);
}
