/*
 * Binds the answers that interrupt or redirect a round: a refused cast, a raid's deal, a refused
 * stage entry and a given-up nibble. The larger reactions wrap the session's own handlers, calling
 * them by name through the dispatch table and adding the clean-up around them. Flags in
 * SharedObject2 tell which kind of cast or entry was under way.
 */
#include "fishing/session/answers/RoundReactions.h"

#include <string>

#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::GameObject;
using engine::Log;

namespace roundreactions {
namespace {

// The accumulated damage goes back to 0 before the fight moves to Landing, so the next count
// starts afresh.
void DealSuperRaid() {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_FriendRaidAccumulateDamage = 0;
  so.g_SuperRaidClickOrCasting = true;
  Subsystems::Get<IFeedback>().StopVibe();
  Log::Debug("TRX *** PacketAnalyzer.res_id.CompareTo(super_raid_deal_ok)");
  Subsystems::Get<IFishingState>().SetGameState(eIngameState::eIngameState_Landing);
  so.g_RetryBtnClick = false;
}

// Works in three steps: the session's handler sorts the code, the fishing scene's cast is undone,
// then the automatic casting's panel is set right.
void FailCasting(const PacketReply& r) {
  // Decided before the session's handling, which may end nibble fishing: a failed nibble cast
  // has no cast in the fishing scene to end.
  SharedObject2& so = *SharedObject2::GetInstance();
  const bool nibble = so.g_IsNibbleFising;
  DispatchTable::Call("CastingFail", r);
  // The fishing scene's cast clean-up needs its controller.
  if (!nibble && scenelookup::Required("Ingame")) {
    // A full inventory in a hand cast gets here with CatchFail already called once by
    // "CastingFail"; the reset of the scene is done only here.
    Subsystems::Get<ICasting>().CatchFail();
    Subsystems::Get<IFishingScene>().ResetIngame();
  }
  if (!so.IsAutoCasting) return;
  GameObject* autoPanel = GameObject::Find("Panel_Autofishing_Ingame");
  if (!autoPanel) return;
  // Swaps the panel's buttons so that the one for switching auto fishing on shows again.
  scenelookup::SetActive(*autoPanel, "Button_off", false);
  scenelookup::SetActive(*autoPanel, "Button_on", true);
  const std::string code = r.Str("code");
  // "CastingFail" has already dealt with these two codes, so the auto notice is kept for the
  // others.
  if (code == "not_enough_inventory_field1" || code == "need_repair_field1") return;
  GameObject* popup = scenelookup::Required("Ingame_Popup", "Camera/Anchor/Panel/Panel_popup_Auto");
  if (!popup) return;
  popup->SetActive(true);
  scenelookup::SetLabel(*popup, "LabelAutoBait", CConvertKorean::GetText("98"));
}

// g_RaidStart alone decides: with it raised the refusal is treated as an entry in sunny weather
// and no message is shown.
void RefusedStageEntry(const PacketReply& r) {
  if (SharedObject2::GetInstance()->g_RaidStart) {
    // A raid enters its stage even when the server refuses the entry.
    Log::Debug("Raid Go");
    DispatchTable::Call("EnterRaidStage", r);
  } else {
    r.analyzer.ShowPopup(r.Json());
  }
}

}  // namespace

void Bind() {
  DispatchTable::Bind("super_raid_deal_ok", [](const PacketReply&) { DealSuperRaid(); });
  DispatchTable::Bind("casting_fail", FailCasting);
  DispatchTable::Bind("enter_stage_fail", RefusedStageEntry);
  // Puts the main menu's bite buttons back and only then lowers the nibble flag.
  DispatchTable::Bind("giveup_nibble_ok", [](const PacketReply&) {
    scenelookup::SetActive("UI", "Camera/Anchor/Panel_AutoBite/Button_Bite", false);
    scenelookup::SetActive("UI", "Camera/Anchor/Panel_AutoBite/Button_OFF", true);
    SharedObject2::GetInstance()->g_IsNibbleFising = false;
  });
}

}  // namespace roundreactions
