/*
 * Handles the cast and catch buttons. A cast takes two presses: in the Ready phase
 * CheckFishingState tests gear and supplies and starts the bar, and in the Casting phase
 * CastingStart stops the bar and sends the result. CatchBtnClick later turns the float's state
 * into a catch level. One-shot flags in SharedObject2 tie these steps together: m_CastingFlage
 * admits one catch per cast, and g_DoubleCasting admits one casting packet.
 */
#include "fishing/session/casting/IngameInvoke.h"

#include <string>
#include <string_view>
#include <utility>

#include "character/model/cCharacter.h"
#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/ItemCount.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IRaids.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/casting/CastingPoint.h"
#include "fishing/session/casting/CastingSteps.h"
#include "fishing/session/float/cFloat.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "platform/Time.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

void ShowAt(std::string_view root, std::string_view path, bool shown) {
  GameObject* top = GameObject::Find(root);
  if (GameObject* obj = top ? top->Child(path) : nullptr) obj->SetActive(shown);
}

void HideGuide(std::string_view guide) {
  ShowAt("Tutorial", std::string("Camera/Anchor/") + std::string(guide), false);
}

void HideAutoButtons() {
  ShowAt("Panel_Autofishing_Ingame", "Button_off", false);
  ShowAt("Panel_Autofishing_Ingame", "Button_on", false);
}

// Absent text, empty text and a single space all mean used up; the text "0" does not.
bool Empty(const engine::OptString& qty) {
  const std::string text = engine::TextOrEmpty(qty);
  return text.empty() || text == " ";
}

/// A worn item is worn out. An empty slot reports "0" of "0" and is not one.
bool WornItemBroken() {
  const ItemCount& c = *ItemCount::GetInstance();
  const std::pair<const engine::OptString*, const engine::OptString*> slots[] = {
      {&c.RodCount, &c.RodMaxCount},
      {&c.FloatCount, &c.FloatMaxCount},
      {&c.AccessoryCount, &c.AccessoryMaxCount},
      {&c.HairCount, &c.HairMaxCount},
      {&c.UpperCount, &c.UpperMaxCount},
      {&c.PantsCount, &c.PantsMaxCount}};
  // The counts are compared as text: "0" of "50" is broken, "12" of "50" is not, and an empty
  // count is not either.
  for (const auto& [count, max] : slots)
    if (engine::TextOrEmpty(*count) == "0" && engine::TextOrEmpty(*max) != "0") return true;
  return false;
}

bool GuidedCastStep(const std::string& step) { return step == "6" || step == "7" || step == "8"; }

// Offers the item used last, or the fallback when none is remembered.
void OfferQuickSupply(const std::string& last, const char* fallback, const char* category) {
  Subsystems::Get<IShop>().SendFastSupplyItemInfo(last.empty() ? fallback : last, category);
}

}  // namespace

// The basic-bait popup's "go on" button asks the cast button by message.
IngameInvoke::IngameInvoke() {
  RegisterMessage("CheckFishingState", [this](const engine::Value&) { CheckFishingState(); });
}

// Without a current Ingame only the two shared wait flags can block the button.
bool IngameInvoke::Ignored() const {
  const SharedObject2& so = Shared();
  if (so.bWaitFightFail || so.bCatchfailWait) return true;
  const Ingame* ingame = Ingame::Current();
  return ingame && (ingame->OpeningAni || ingame->m_CastingWaitTimeFlage);
}

void IngameInvoke::OnPress(bool pressed) {
  if (_check_delayTime()) return;
  if (Ignored()) return;
  // This and the chum check come before the test of pressed, so a release clears the banners too.
  HideAlarms();
  DropUsedUpChum();
  if (!pressed) return;
  if (trigger == OnClickedCastingBtn) {
    CastPress();
  } else if (trigger == OnClickedCatchBtn) {
    if (Ingame* ingame = Ingame::Current()) ingame->SetCharacterFloat();
    CatchBtnClick();
  }
}

void IngameInvoke::HideAlarms() {
  ShowAt("UI Root (2D)", "Camera_ui/Anchor/Panel_Alarm/Alarm_Collection", false);
  ShowAt("UI Root (2D)", "Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Fish", false);
  ShowAt("UI Root (2D)", "Camera_ui/Anchor_Right/Panel_Alarm2/Alarm_Aqua_Gold", false);
  HideGuide("guide_casting1");
  for (const char* banner : {"1_Casting/BigFishCasting", "1_Casting/NiceCasting", "2_Gbait/Gbait",
                             "3_Bait/Conform_Stage", "3_Bait/Noconform_Stage"})
    ShowAt("UI Root (2D)", std::string("Camera_ui/Anchor/Casting_After_Effect/") + banner, false);
}

void IngameInvoke::DropUsedUpChum() {
  SharedObject2& so = Shared();
  // Both conditions are needed: the chum was marked as the last one and its quantity is now empty.
  // Clearing the name also takes the chum out of the next lucky roll in
  // CastingSteps::StartCasting.
  if (!so.g_LastGBaitFlage || !Empty(FishingSupplyInfo::m_ChumQty)) return;
  useSelectInfo::mGBaitName.clear();
  if (Ingame* ingame = Ingame::Current()) ingame->SetInventory(false);
  so.g_LastGBaitFlage = false;
}

void IngameInvoke::CastPress() {
  SharedObject2& so = Shared();
  // A press by hand ends auto fishing, so the bar is judged by its window and no longer succeeds
  // by itself.
  so.currentAuto = false;
  // A pending g_FastGBait skips the chum offer for this press and clears both flags.
  if (so.g_FastGBait) {
    so.g_FastGBait = false;
    so.g_ChumEmptyFlage = false;
  } else if (so.g_ChumEmptyFlage) {
    // Cleared before the offer, so the next press goes on to the cast instead of offering again.
    so.g_ChumEmptyFlage = false;
    if (!so.g_BeforChumID.empty() && so.g_BeforChumID != "A0001_3_Gbait_5") {
      Subsystems::Get<IShop>().SendFastSupplyItemInfo(so.g_BeforChumID, "GBait");
      return;
    }
  }
  // The popup takes the place of this press. Its flag is cleared as it opens, so it does not hold
  // up the following press.
  if (so.g_BasicBaitPopUp && !so.g_BasicBaitCheckBox && !so.m_IsTutorial &&
      !GuidedCastStep(so.g_CurTutorialIndex)) {
    ShowAt("Ingame_Popup", "Camera/Anchor/Panel/Panel_popup_different_bait", true);
    so.g_BasicBaitPopUp = false;
    return;
  }
  // In phases other than Ready and Casting the press does nothing more.
  const eIngameState phase = cStage::GetInstance().m_eGameState;
  if (phase == eIngameState::eIngameState_Ready) {
    CheckFishingState();
  } else if (phase == eIngameState::eIngameState_Casting) {
    CastingStart();
  }
}

// Inside the class this name means the method and hides the type of the same name, so the state
// setter has to be written with a leading "::".
void IngameInvoke::CheckFishingState() {
  SharedObject2& so = Shared();
  Ingame* ingame = Ingame::Current();
  HideGuide("guide_casting1");
  // Set before the gear checks, so it is also on when a check below ends the attempt;
  // CatchBtnClick clears it.
  so.m_CastingFlage = true;
  // The tutorial starts the bar without looking at gear, line or bait.
  if (so.m_IsTutorial) {
    if (ingame) ingame->StartCasting();
    if (so.g_TutorialNum != "1") return;
    ShowAt("Tutorial", "Camera/Anchor/guide_casting4", true);
    Subsystems::Get<ITutorial>().OpenTutorial("4");
    return;
  }
  // The checks run in the order gear, line, bait, and the first that fails ends the attempt, so
  // one press leads to at most one repair or offer.
  if (WornItemBroken()) {
    CharacterPackets::SendAllRepairItem();
    if (ingame) ingame->CatchFail();
    ::CheckFishingState::Set(FishingStateValue::FISHING_READY);
    so.g_RepairInGame = true;
    return;
  }
  if (Empty(FishingSupplyInfo::m_LineQty)) {
    OfferQuickSupply(so.m_LastLineID, "B1000_1_Fishinggut_1", "Line");
    return;
  }
  if (Empty(FishingSupplyInfo::m_BaitQty)) {
    OfferQuickSupply(so.m_LastBaitID, "B3010_2_Bait_1", "Bait");
    return;
  }
  if (ingame) ingame->StartCasting();
  ::CheckFishingState::Set(FishingStateValue::FISHING_CASTING);
}

// Stops the bar, records the verdict in the shared flags and sends one casting packet to match the
// raid, guide or tutorial state.
void IngameInvoke::CastingStart() {
  SharedObject2& so = Shared();
  Ingame* ingame = Ingame::Current();
  CastingPoint* marker = ingame ? CastingSteps::CurrentCastingPoint(*ingame) : nullptr;
  // Update waits for this flag and for m_CastingPacketDone before it counts.
  so.m_CastingBtn = true;
  if (SoundScript* loops = SoundScript::Find()) loops->StopSound(18);
  if (so.m_IsTutorial) {
    HideGuide("guide_casting2");
    if (so.g_DoubleCasting) {
      const std::string& step = so.g_TutorialNum;
      // The step's digit becomes the stage number: "2" sends map 0, stage 2. Other steps send
      // nothing but still use up g_DoubleCasting.
      if (step == "1" || step == "2" || step == "3")
        FishingPackets::SendCasting(false, 0, step[0] - '0', eScene::SCENE_CASTING_OK, 0);
      so.g_DoubleCasting = false;
    }
    so.m_CastingPacketDone = false;
    // Stops the marker without a verdict; in the tutorial the judging is left to
    // CastingSteps::CheckCastingArea.
    if (marker) marker->ChangeStartCastingBar(false);
    return;
  }
  const bool hit = ingame ? CastingSteps::JudgeCastingBar(*ingame) : so.currentAuto;
  const bool lucky = so.m_IsLuckyCasting;
  so.g_NiceCasting = hit;
  so.g_LuckCasting = hit && lucky;
  // A miss is 0, a lucky hit 1 and an ordinary hit 2; a lucky bar that was missed also gives 0.
  const int type = !hit ? 0 : lucky ? 1 : 2;
  // A further press in the same cast finds this flag cleared and sends no second packet, though
  // the bar has been judged again above.
  if (!so.g_DoubleCasting) return;
  const GameDataObject& data = *GameDataObject::GetInstance();
  if (so.g_RaidAlarmFlage) {
    so.g_RaidBtnSetFlage = true;
    so.g_SuperRaidInvite = true;
    // The guided raid fight uses map 0, stage 5 in place of the player's own choice.
    const bool guide = so.g_SuperRaidGuideFighting;
    Subsystems::Get<IRaids>().SendRaidCasting(guide ? 0 : data.m_iMapID, guide ? 5 : data.m_iSelectedStage,
                                              eScene::SCENE_CASTING_OK, type);
  } else {
    const std::string& step = so.g_CurTutorialIndex;
    // The raid guide goes before the tutorial step and sends type 0 whatever the verdict. Steps
    // "7" and "6" have fixed stages 4 and 6 on map 0 but send the real type.
    if (so.g_SuperRaidGuide) {
      FishingPackets::SendCasting(false, 0, 5, eScene::SCENE_CASTING_OK, 0);
    } else if (step == "7") {
      FishingPackets::SendCasting(false, 0, 4, eScene::SCENE_CASTING_OK, type);
    } else if (step == "6") {
      FishingPackets::SendCasting(false, 0, 6, eScene::SCENE_CASTING_OK, type);
    } else {
      FishingPackets::SendCasting(false, data.m_iMapID, data.m_iSelectedStage, eScene::SCENE_CASTING_OK,
                                  type);
    }
    so.g_IsSuperRaid = false;
  }
  // Stays false until SetCastingEffect sets it, which holds back the vibration timer meanwhile.
  so.m_CastingPacketDone = false;
  so.g_DoubleCasting = false;
  so.g_CasttingFalse = false;
}

void IngameInvoke::Update() {
  const SharedObject2& so = Shared();
  // Waiting for the answer only pauses the timer; a cleared m_CastingBtn also sets it back to 0.
  if (!so.m_CastingBtn || !so.m_CastingPacketDone) {
    // The HUD reset clears the stop flag: the next round's stop arms the timer again.
    if (!so.m_CastingBtn) {
      m_fDropTime = 0;
      m_bVibStopped = false;
    }
    return;
  }
  // StopVibe is called once per round, not on every frame after the limit.
  if (m_bVibStopped) return;
  m_fDropTime += engine::Time::deltaTime();
  if (m_fDropTime < kVibrationStop) return;
  Subsystems::Get<IFeedback>().StopVibe();
  m_bVibStopped = true;
}

void IngameInvoke::CatchBtnClick() {
  SharedObject2& so = Shared();
  Ingame* ingame = Ingame::Current();
  if (!ingame) return;
  if (so.m_IsTutorial) {
    // The tutorial catch needs a started cast and g_TutorialFloat; otherwise the press is ignored.
    if (!so.m_CastingFlage || !so.g_TutorialFloat) return;
    HideGuide("guide_casting2");
    if (so.g_TutorialNum == "2") {
      Subsystems::Get<IFightDisplay>().SetTensionUI(80);
      so.m_StopIngame = false;
    }
    Subsystems::Get<IFeedback>().SetVibrator("5");
    // The tutorial catch gets level 1 without asking the float.
    ingame->CatchResult(static_cast<int>(eCatchLevel::eCatchLevel_1));
    so.m_CastingFlage = false;
    return;
  }
  if (!so.m_CastingFlage) return;
  const auto& character = GameDataObject::GetInstance()->m_MyCharacter;
  const cFloat* floatItem = character ? character->m_CharacterItem.m_Float.get() : nullptr;
  // With no character or no float the press counts as level 5, a miss.
  eCatchLevel level = floatItem ? floatItem->IsCatchSuccess() : eCatchLevel::eCatchLevel_5;
  const bool missed = level == eCatchLevel::eCatchLevel_5;
  so.g_CasttingFalse = missed;
  ::CheckFishingState::Set(missed ? FishingStateValue::FISHING_READY : FishingStateValue::FISHING_FIGHTING);
  if (GuidedCastStep(so.g_CurTutorialIndex)) {
    HideAutoButtons();
    // In the guided steps CatchResult gets level 1 whatever the float reported.
    level = eCatchLevel::eCatchLevel_1;
  }
  ingame->CatchResult(static_cast<int>(level));
  Subsystems::Get<IFeedback>().SetVibrator("5");
  // Further catch presses are ignored until CheckFishingState sets the flag for the next cast.
  so.m_CastingFlage = false;
  if (GameObject* effect = ingame->m_LuckyCastingEffect.get()) effect->SetActive(false);
  if (GameObject* reel = ingame->m_Reel_BG.get())
    reel->transform.SetLocalPosition(engine::Vector3{270, -110, 0});
}
