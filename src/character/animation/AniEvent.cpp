/*
 * Binds the timed messages of character clips to handlers, so that a clip can drive sound,
 * vibration, shared flags, a guide and the casting panel at a chosen frame. The constructor
 * registers each handler under its message text, and the handlers act through the subsystem
 * interfaces, the Android host or SharedObject2. The skill pair brackets a flag in the shared
 * state, while the casting event uses up flags that were set for the cast.
 */
#include "character/animation/AniEvent.h"

#include "app/platform/AndroidComBase.h"
#include "character/animation/CastingPanel.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

AniEvent::AniEvent() {
  RegisterMessage("StarSound", [this](const engine::Value& v) {
    // An event that carries no number is logged and dropped, so the conversion below runs only on
    // a payload that holds one.
    if (!v.As<long long>()) {
      engine::Log::Warning("AniEvent: StarSound without a sound number; skipped");
      return;
    }
    StarSound(static_cast<int>(v.AsInt()));
  });
  RegisterMessage("StartSkillAct", [this](const engine::Value&) { StartSkillAct(); });
  RegisterMessage("EndSkillAct", [this](const engine::Value&) { EndSkillAct(); });
  RegisterMessage("EndJerkAndAttackVib", [this](const engine::Value&) { EndJerkAndAttackVib(); });
  RegisterMessage("EndTensionAni", [this](const engine::Value&) { EndTensionAni(); });
  RegisterMessage("EndPerfectHoldOverAni", [this](const engine::Value&) { EndPerfectHoldOverAni(); });
  RegisterMessage("EndPerfectSucccesAni", [this](const engine::Value&) { EndPerfectSucccesAni(); });
  RegisterMessage("SuperRaidGuideEvent", [this](const engine::Value&) { SuperRaidGuideEvent(); });
  RegisterMessage("ShowCastingEffect", [this](const engine::Value&) { ShowCastingEffect(); });
}

void AniEvent::StarSound(int i) { Subsystems::Get<IFeedback>().PlayEffectSound(i); }

void AniEvent::StartSkillAct() { SharedObject2::GetInstance()->g_SkillAniPlaying = true; }

void AniEvent::EndSkillAct() { SharedObject2::GetInstance()->g_SkillAniPlaying = false; }

void AniEvent::EndJerkAndAttackVib() {
  if (AndroidComBase* host = AndroidComBase::Find()) host->StopVibrator();
}

void AniEvent::SuperRaidGuideEvent() { Subsystems::Get<ITutorial>().OpenTutorial("84"); }

void AniEvent::ShowCastingEffect() {
  SharedObject2* so = SharedObject2::GetInstance();
  // The flag is good for one event: this one shows no panel, and the next can show it again.
  if (so->g_CasttingFalse) {
    so->g_CasttingFalse = false;
    return;
  }
  engine::GameObject* panel = CastingPanel::Find();
  if (!panel) {
    engine::Log::Warning("AniEvent: no casting result panel; flags kept");
    // Leaving before Fill keeps the cast's flags and g_LastGBaitFlage, so a later event that finds
    // the panel can still handle them.
    return;
  }
  CastingPanel::Fill(*panel, CastingPanel::kRowPositions);
  // The last ground bait went with this cast: it leaves the worn kit and its slot.
  if (so->g_LastGBaitFlage && FishingSupplyInfo::m_ChumQty == "") {
    useSelectInfo::mGBaitName = "";
    Subsystems::Get<IFishingScene>().SetInventory(true);
    // Cleared once the kit is updated, so later events do not empty the bait name again.
    so->g_LastGBaitFlage = false;
  }
}
