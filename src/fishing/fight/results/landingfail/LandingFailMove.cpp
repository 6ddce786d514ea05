/*
 * Leaves the failed-landing screen by one of three ways, chosen from flags in SharedObject2: a
 * friend's aquarium, the main scene for a raid, or another cast in the current scene. The flags
 * that are used up are cleared on the way.
 */
#include "fishing/fight/results/landingfail/LandingFailMove.h"

#include "core/interfaces/IRaids.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/cameras/CameraRotate.h"
#include "fishing/session/ingame/Ingame.h"

void LandingFailMove::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_RaidGiveUpBtn = false;
  // The friend's aquarium wins over the raid flags, which stay untouched, and the cameras are left
  // alone.
  if (so.bFriendAqua) {
    so.FriendAquaBaseInfoSetFlag = true;
    so.NextScene = "Scene_FriendAquarium";
    Subsystems::Get<IScenes>().MoveLoadingScene(false);
    return;
  }
  if (so.g_SuperRaidInvite) {
    Subsystems::Get<IRaids>().SendRaidInvite(so.g_FriendRaidFishSeq);
    so.g_SuperRaidInvite = false;
  }
  // May be null; the scene change below still goes ahead, and only the recast and the camera
  // switch are skipped.
  Ingame* ingame = Ingame::Current();
  if (so.g_RaidGoBtn) {
    so.g_RaidGoBtn = false;
    so.g_RaidAlarmFlage = false;
    so.NextScene = "Scene_main";
    Subsystems::Get<IScenes>().MoveLoadingScene(true);
  } else {
    so.g_RaidBtnSetFlage = false;
    so.m_CameraAniScene = "Scene_Ingame";
    if (ingame) ingame->ReTryFising();
  }
  if (!ingame) return;
  if (engine::GameObject* fighting = ingame->m_FightingCamera.get()) fighting->SetActive(false);
  if (engine::GameObject* main = ingame->m_MainCamera.get()) {
    main->SetActive(true);
    if (auto* rotate = main->GetComponent<CameraRotate>()) rotate->ResetCharPos();
  }
}
