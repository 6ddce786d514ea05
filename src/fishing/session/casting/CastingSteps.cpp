/*
 * Runs a cast from the bar's start to its display. StartCasting rolls luck and area and enters the
 * Casting phase; CheckCastingArea judges the bar, puts the float out and enters Waiting;
 * SetCastingEffect then shows the outcome. The steps share their results through SharedObject2,
 * where m_IsLuckyCasting decides which bar is meant and so must not change between the start and
 * the judging.
 */
#include "fishing/session/casting/CastingSteps.h"

#include <string>
#include <string_view>

#include "character/model/cCharacter.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/fishing/LuckyCasting.h"
#include "data/fishing/LuckyCasting2.h"
#include "data/items/CTotalLoad.h"
#include "fishing/session/casting/CastingPoint.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "platform/Animation.h"
#include "platform/NetNumber.h"
#include "platform/Random.h"
#include "platform/Time.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
void Show(const ObjectRef& obj, bool shown) { Show(obj.get(), shown); }

// A missing root or child is passed over silently.
void ShowAt(std::string_view root, std::string_view path, bool shown) {
  GameObject* top = GameObject::Find(root);
  Show(top ? top->Child(path) : nullptr, shown);
}

void HideAutoButtons() {
  GameObject* panel = GameObject::Find("Panel_Autofishing_Ingame");
  if (!panel) return;
  Show(panel->Child("Button_off"), false);
  Show(panel->Child("Button_on"), false);
}

void PlayEffectSound(int index) { Subsystems::Get<IFeedback>().PlayEffectSound(index); }

}  // namespace

// The lucky cast has its own bar and its own marker name, so both lookups have to use the same
// flag.
CastingPoint* CastingSteps::CurrentCastingPoint(Ingame& ingame) {
  const bool lucky = Shared().m_IsLuckyCasting;
  GameObject* bar = (lucky ? ingame.m_LuckCatch_Bar : ingame.m_Catch_Bar).get();
  GameObject* marker = bar ? bar->Child(lucky ? "CatchPoint_Lucky" : "CatchPoint") : nullptr;
  return marker ? marker->GetComponent<CastingPoint>() : nullptr;
}

bool CastingSteps::JudgeCastingBar(Ingame& ingame) {
  SharedObject2& so = Shared();
  CastingPoint* marker = CurrentCastingPoint(ingame);
  // Stopping the bar is what stores the verdict, so it must come before GetCastingSuccess. Judging
  // again later gives the same answer while the window is unchanged, because a stopped marker
  // keeps its place.
  if (marker) marker->SetStartCastingBar(false);
  // Without a marker only auto fishing counts as a hit.
  const bool hit = marker ? marker->GetCastingSuccess() : so.currentAuto;
  if (!hit) Show(ingame.m_LuckyCastingEffect, false);
  if (so.currentAuto) so.g_NiceCasting = true;
  return hit;
}

void CastingSteps::StartCasting(Ingame& ingame) {
  SharedObject2& so = Shared();
  ShowAt("UI Root (2D)", "Camera_ui/Anchor/Panel_userdata/Aqua_Default_Btn", false);
  ShowAt("UI Root (2D)", "Camera_ui/Anchor/Panel_userdata/Aqua_Event_Btn", false);

  // The chances of the bait and the chum are added and tested with a single draw, not one draw
  // each.
  const int percent = LuckyCasting::GetLuckyProbabilityByItemID(useSelectInfo::mBaitName) +
                      LuckyCasting2::GetLuckyProbabilityByItemID(useSelectInfo::mGBaitName);
  so.m_IsLuckyCasting = IsLucky(percent, engine::Random::Range(0, 100));
  Show(ingame.m_LuckyCastingEffect, so.m_IsLuckyCasting);

  // The upper bound is exclusive, so the area is 1 to 5.
  const int area = engine::Random::Range(1, 6);
  ingame.ResetCastingUI(area);

  // From here the cast button stops the bar instead of starting a cast, since
  // IngameInvoke::CastPress chooses by this phase.
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Casting;
  HideAutoButtons();
  if (SoundScript* loops = SoundScript::Find()) loops->ManagedPlaySound(18, true);
}

void CastingSteps::CheckCastingArea(Ingame& ingame) {
  SharedObject2& so = Shared();
  GameObject* bar = (so.m_IsLuckyCasting ? ingame.m_LuckCatch_Bar : ingame.m_Catch_Bar).get();
  // The tutorial is judged even without a bar; outside it a missing bar means no verdict, so
  // bNiceCasting keeps its earlier value and neither result sound plays.
  const bool judged = so.m_IsTutorial || bar;
  const bool hit = judged && JudgeCastingBar(ingame);

  Show(ingame.m_CastingObject.m_CastingRing, false);
  Show(ingame.m_CastingObject.m_FloatRenderTarget, true);
  Show(ingame.m_UIIngame.m_CastingBtn, false);
  ingame.ShowCatchButton();
  Show(ingame.m_UICatch.m_MainCatchUI, false);
  ingame.RestCatchBars();

  // The float's name leads to a table entry holding a number as text: "3" gives index 3, while a
  // missing entry or unreadable text gives -1.
  const auto found = so.HashTableEquip.find(CTotalLoad::Get3DEquip(equipSelectInfo::mFloatName));
  const int index = found == so.HashTableEquip.end() ? -1 : engine::TryParseInt32(found->second).value_or(-1);
  if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter) character->CreateFloatItem(index);

  if (judged) {
    if (hit) {
      PlayEffectSound(29);
      ShowAt("Effect", "effect_normalcasting1", true);
      ingame.m_bStartCasting = true;
      // Only a hit records a start time here; a miss leaves the earlier one.
      ingame.m_fStartCasting = static_cast<float>(engine::Time::time());
      ingame.IsCharacterIdleTouch = false;
      so.bNiceCasting = true;
    } else {
      so.bNiceCasting = false;
      PlayEffectSound(28);
    }
  }
  PlayEffectSound(19);
  // The Waiting phase is entered after a miss as well as after a hit.
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Waiting;
  HideAutoButtons();
}

void CastingSteps::SetCastingEffect(Ingame& ingame) {
  SharedObject2& so = Shared();
  ingame.CheckCastingArea();
  if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter) character->PlayAnimation(5);
  if (GameObject* camera = GameObject::Find("Main Camera"))
    if (auto* animation = camera->GetComponent<engine::Animation>()) animation->Play("camera_Casting");

  // One reading serves both waits, so they start from the same instant.
  const float now = static_cast<float>(engine::Time::time());
  so.fWaitCameraTime = now;
  so.fNiceCastingWaitTime = now;
  so.bCasting = true;
  so.bCastingSound = true;
  so.bNiceCastingWait = true;

  GameObject* effects = GameObject::Find("PanelEffect");
  GameObject* panel = effects ? effects->Child("PanelCastign") : nullptr;
  Show(panel, true);
  // Exactly one of the two captions is shown, chosen by bNiceCasting.
  Show(panel ? panel->Child("Sprite (txt_nicecasting)") : nullptr, so.bNiceCasting);
  Show(panel ? panel->Child("Sprite (txt_normalcasting)") : nullptr, !so.bNiceCasting);
  if (so.bNiceCasting) PlayEffectSound(29);

  if (so.g_RaidAlarmFlage) ShowAt("UI Root (2D)", "Camera_ui/Anchor_Right/Panel_RaidAlarm", false);
  // Together with m_CastingBtn this lets IngameInvoke::Update start counting towards the end of
  // the vibration.
  so.m_CastingPacketDone = true;
  Show(ingame.m_Catch_Bar, false);
  Show(ingame.m_LuckCatch_Bar, false);
}
