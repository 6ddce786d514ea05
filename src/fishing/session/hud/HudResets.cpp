/*
 * Switches the fishing HUD between the phases of a round: ready, casting, fighting and landing.
 * Each method shows or hides the widgets its phase needs, relying on what the earlier phase left;
 * the top bar and inventory hidden by Casting come back in Ready. Ready also resets the round's
 * flags and is the one method here that sets the stage's game state. Empty widget references are
 * skipped, so a scene lacking one still gets the rest.
 */
#include "fishing/session/hud/HudResets.h"

#include <cstdio>
#include <string>

#include "character/model/cCharacter.h"
#include "core/display/Effect.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IReel.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIControls.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

void Show(const ObjectRef& obj, bool shown) {
  if (GameObject* o = obj.get()) o->SetActive(shown);
}

void ShowAll(std::initializer_list<const ObjectRef*> objects, bool shown) {
  for (const ObjectRef* obj : objects) Show(*obj, shown);
}

void ShowCastingSplash(bool shown) {
  GameObject* holder = GameObject::Find("Effect");
  const Effect* effect = holder ? holder->GetComponent<Effect>() : nullptr;
  if (!effect) return;
  Show(effect->effect_normalcasting1, shown);
  Show(effect->effect_normalcasting2, shown);
}

void EmptyTensionGauge(const Ingame& ingame) {
  if (GameObject* gauge = ingame.m_UIIngame.m_RodGauge.get())
    if (auto* bar = gauge->GetComponent<engine::UIProgressBar>()) bar->SetValue(0);
}

/// The casting point named `name` takes the drawn area and starts its bar.
void StartCastingPoint(const char* name, int area) {
  GameObject* point = GameObject::Find(name);
  if (!point) {
    engine::Log::Warning(std::string("fishing HUD: no casting point \"") + name +
                         "\"; the bar does not start");
    return;
  }
  // The area is sent before the start, so the bar begins with this round's area. Only the reply to
  // the area message decides whether an unbound call is logged.
  const bool taken = point->SendMessage("SetCastingArea", engine::Value(area));
  point->SendMessage("SetStartCastingBar", engine::Value(true));
  if (!taken) Subsystems::LogUnboundCall(std::string("CastingPoint.SetCastingArea on ") + name);
}

// Cuts the text to two decimals with rounding, so 3.14159 becomes \"3.14\".
std::string TwoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

}  // namespace

// Can follow any phase, so it hides the fight and catch widgets itself instead of counting on
// Landing having done so.
void HudResets::Ready(Ingame& ingame) {
  SharedObject2& so = Shared();
  const stIngameUI& ui = ingame.m_UIIngame;
  if (ingame.isHide) Subsystems::Get<IQuests>().QuestButtonMove();
  ShowCastingSplash(false);
  ShowAll({&ui.m_CastingBtn, &ui.m_TopUI, &ui.m_Inventory, &ui.m_UserData, &ui.m_IndexBook}, true);
  ShowAll({&ui.m_CatchBtn, &ui.m_FishHealthGauge, &ui.m_RodGauge}, false);
  Subsystems::Get<IFightSkills>().ShowSkillButtons(false);

  EmptyTensionGauge(ingame);
  Subsystems::Get<IFightDisplay>().ArmTensionWarning();
  Subsystems::Get<IReel>().InitializeReel();

  ShowAll(
      {&ui.m_OutReelUI, &ui.m_InReelUI, &ingame.m_UIFish.m_MainFishInfoUI, &ingame.m_UISkill.m_MainSkillUI,
       &ingame.m_UICatch.m_MainCatchUI, &ingame.m_LuckCatch_Bar, &ingame.m_LuckyCastingEffect},
      false);

  // From here the round's shared state is put back: the float's flight and drop times return to
  // zero and their start flags are armed for the next cast.
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
  so.m_CastingBtn = false;
  so.m_StartFlyFloatTime = 0;
  so.m_StartFlyFloatDropTime = 0;
  so.m_StartFlyFloatFlage = true;
  so.m_StartDropFloatFlage = true;
  so.g_DoubleCasting = true;
  // Casting is refused for the next second.
  ingame.m_CastingWaitTimeFlage = true;
  ingame.m_IngameUIResetFlage = true;
}

// Shows the bar and the one area drawn for this cast. Lucky and normal casts have separate bars,
// areas and casting points, and all three must come from the same set.
void HudResets::Casting(Ingame& ingame, int area) {
  SharedObject2& so = Shared();
  const stIngameUI& ui = ingame.m_UIIngame;
  ShowAll({&ui.m_TopUI, &ui.m_Inventory}, false);
  Show(ingame.m_UICatch.m_MainCatchUI, true);
  ShowAll({&ui.m_UserData, &ui.m_IndexBook}, false);

  // Both sets are cleared because the last cast may have been of the other kind; its area would
  // otherwise stay lit beside the new one.
  for (int k = 0; k < 6; ++k) {
    Show(ingame.m_UICatch.m_CatchPointArea[k], false);
    Show(ingame.m_UICatch.m_LuckyCatchPointArea[k], false);
  }
  const bool lucky = so.m_IsLuckyCasting;
  Show(lucky ? ingame.m_Catch_Bar : ingame.m_LuckCatch_Bar, false);
  const ObjectRef& bar = lucky ? ingame.m_LuckCatch_Bar : ingame.m_Catch_Bar;
  Show(bar, true);
  if (GameObject* shown = bar.get()) {
    engine::Vector3 at = shown->transform.localPosition();
    // Only the height changes between auto play and manual play; x and z stay as the scene has
    // them.
    at.y = so.currentAuto ? kAutoBarY : kBarY;
    shown->transform.SetLocalPosition(at);
  }

  // Areas count from 1 and the array from 0, so area 3 lights areas[2]. For a value such as 0 or 7
  // the bar is already visible, but no area is lit and no casting point is started.
  if (area < 1 || area > 6) {
    engine::Log::Warning("fishing HUD: casting area " + std::to_string(area) +
                         " is not 1 to 6; none is shown");
    return;
  }
  const auto& areas = lucky ? ingame.m_UICatch.m_LuckyCatchPointArea : ingame.m_UICatch.m_CatchPointArea;
  Show(areas[static_cast<size_t>(area - 1)], true);
  StartCastingPoint(lucky ? "CatchPoint_Lucky" : "CatchPoint", area);
}

// Brings up the fight widgets and fills them from the fish's current state, so the fish must
// already be set up with its strength and position.
void HudResets::Fighting(Ingame& ingame) {
  SharedObject2& so = Shared();
  const stIngameUI& ui = ingame.m_UIIngame;
  ShowAll({&ui.m_CatchBtn, &ingame.m_CastingObject.m_FloatRenderTarget}, false);
  ShowAll({&ui.m_OutReelUI, &ui.m_InReelUI, &ui.m_FishHealthGauge, &ui.m_RodGauge}, true);
  Subsystems::Get<IFightSkills>().ShowSkillButtons(true);

  IFightingFish& fish = Subsystems::Get<IFightingFish>();
  IFightDisplay& display = Subsystems::Get<IFightDisplay>();
  const float health = fish.FishRemainStrength();
  // A raid life other than \"-1\" selects the raid fish's full life; otherwise the current fish's
  // maximum is used. With a full value of 100 and 90 remaining, the damage below is 10.
  const float full = so.m_RaidLife != "-1" ? so.m_RaidFishFullLife : so.curFishMaxHP;
  // The catch's start bonus has already been dealt.
  const float damage = full - health;
  if (damage > 0) {
    so.g_IsCacthDamage = true;
    // The first display shows the health left together with the damage already taken, so the gauge
    // does not begin at full.
    display.SetFishHealthUI(eFightingFishState::eFightingFishState_None, health, damage, false);
  } else if (so.g_SuperRaidFishUIResetFlage) {
    fish.SetFishFullStrength(so.g_RaidFishCurHP);
    display.SetFishHealthUI(eFightingFishState::eFightingFishState_None, health, damage, false);
    // Cleared after use, so a later fight does not take over the raid health again unless the flag
    // is set anew.
    so.g_SuperRaidFishUIResetFlage = false;
  }

  GameDataObject& data = *GameDataObject::GetInstance();
  const GameObject* angler = data.m_MyCharacter ? data.m_MyCharacter->GetCharacterObject() : nullptr;
  if (angler) {
    const float distance = engine::Vector3::Distance(angler->position(), fish.FightingFishPos());
    // The world distance is scaled before it is shown: 12.5 with a scale of 2 reads \"25.00\".
    display.SetFishDistance(TwoDecimals(distance * data.m_fDistanceValue));
  } else {
    engine::Log::Warning("fishing HUD: no angler model; the fight distance is not shown");
  }

  Show(ingame.m_UISkill.m_MainSkillUI, true);
  Show(ingame.m_UIFish.m_MainFishInfoUI, true);
}

// Only hides widgets and resets the reel. The top bar, inventory and user data stay as Casting
// left them, and the game state is not touched; Ready restores both.
void HudResets::Landing(Ingame& ingame) {
  const stIngameUI& ui = ingame.m_UIIngame;
  Show(ingame.m_CastingObject.m_FloatRenderTarget, false);
  Subsystems::Get<IFightSkills>().ShowSkillButtons(false);
  ShowAll({&ui.m_CastingBtn, &ui.m_CatchBtn, &ui.m_FishHealthGauge, &ui.m_RodGauge}, false);
  Subsystems::Get<IReel>().InitializeReel();
  ShowAll(
      {&ui.m_OutReelUI, &ui.m_InReelUI, &ingame.m_UIFish.m_MainFishInfoUI, &ingame.m_UISkill.m_MainSkillUI,
       &ingame.m_UICatch.m_MainCatchUI, &ingame.m_LuckCatch_Bar, &ingame.m_LuckyCastingEffect},
      false);
}
