/*
 * Turns the stored region and stage texts of the waiting nibble into a cast request and raises the
 * session's nibble flags around it.
 */
#include "fishing/session/nibble/GoNibbleFising.h"

#include "core/records/eScene.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/requests/FishingPackets.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

void GoNibbleFising::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const auto stage = engine::TryParseInt32(so.g_NibbleStageID);
  const auto region = engine::TryParseInt32(so.g_NibbleRegionID);
  // Both texts are parsed before a flag is touched, so one that is no number leaves the session as
  // it was.
  if (!stage || !region) {
    engine::Log::Warning("nibble fishing: region \"" + so.g_NibbleRegionID + "\" stage \"" +
                         so.g_NibbleStageID + "\" name no stage; nothing is sent");
    return;
  }
  so.g_IsNibbleFising = true;
  so.AutoNeedleFighting = true;
  FishingPackets::SendCasting(false, *region, *stage, eScene::SCENE_CASTING_OK, kNibbleCasting);
  so.AutoNeedle = true;
}
