/*
 * Leaves the result of a creep catch: after a raid-go fight it loads the main scene, otherwise it
 * readies the next round through Ingame and stops the looping sound. The raid-go path returns
 * before the sound is touched.
 */
#include "fishing/fight/results/CreepOK.h"

#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Log.h"

void CreepOK::OnClick() {
  // Without the debounce a double click readied the round twice and sent its requests twice.
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.g_RaidGoBtn) {
    so.m_BeforScene.clear();
    so.NextScene = "Scene_main";
    Subsystems::Get<IScenes>().MoveLoadingScene(true);
    return;
  }
  engine::GameObject* scene = engine::GameObject::Find("Ingame");
  if (Ingame* ingame = scene ? scene->GetComponent<Ingame>() : nullptr) {
    ingame->FishingReady(false);
  } else {
    engine::Log::Warning("creep OK: no fishing scene controller on \"Ingame\"; the round is not readied");
  }
  // Reached without a controller as well, so the loop is stopped either way.
  if (SoundScript* loops = SoundScript::Find()) loops->StopSound(kFightLoopSound);
}
