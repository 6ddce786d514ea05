/*
 * Fills the failed-landing screen from the lost catch and then runs it frame by frame.
 * SetLandingXFish does the whole opening in a fixed order, and the loaded model is handed over
 * through SetLandingFishX. Update marks the game state, steps the auto countdown and times the
 * super-raid tip. The two halves meet in SharedObject2: the opening sets or clears
 * AutoResultNumberCount, and Update counts only while that flag and currentAuto are both set.
 */
#include "fishing/fight/results/landingfail/LandingX.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/LANDINGFAIL.h"
#include "core/records/eIngameState.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/util/SafeDivide.h"
#include "data/fish/FishSizeTable.h"
#include "data/fishing/AutoBaitTable.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/ShowIfChanged.h"
#include "fishing/fight/results/CatchDisplay.h"
#include "fishing/fight/results/CatchKind.h"
#include "fishing/fight/results/ResultCountdown.h"
#include "fishing/fight/results/landingfail/LandingScreen.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "platform/AssetArchive.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using fightui::Show;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

void Show(const LandingX::ObjectRef& obj, bool shown) { fightui::Show(obj.get(), shown); }

void SetText(GameObject* obj, const std::string& text) {
  if (auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr) label->text = text;
}

constexpr const char* kGiveUp = "UI Root (2D)/Camera/Anchor/Panel/Panel/Panel_btn/Button_giveup";
constexpr const char* kRaidGiveUp = "UI Root (2D)/Camera/Anchor/Panel/Panel/Panel_btn/Button_Raidgiveup";

// A table that gives no rows means no bait counts as auto bait, which in turn hides the auto
// buttons in setauto.
bool IsAutoBait(const std::string& baitID) {
  const auto rows = AutoBaitTable::AutoBaitlist();
  if (!rows) return false;
  for (const AutoBaitInfo& row : *rows)
    if (engine::TextOrEmpty(row.ID) == baitID) return true;
  return false;
}

}  // namespace

// The draw matters for the tension-over reason alone, which has two popups: 1 picks the first, any
// other value the second. A null result means that no popup is shown.
const char* LandingX::ReasonPopup(int reason, int draw) {
  switch (static_cast<LANDINGFAIL>(reason)) {
    case LANDINGFAIL::LANDINGFAIL_TENSION_OVER:
      return draw == 1 ? "Panel_popup_Nup_tension" : "Panel_popup_Nup_tension2";
    case LANDINGFAIL::LANDINGFAIL_TENSION_LOW:
      return "Panel_popup_Ndown_tension";
    case LANDINGFAIL::LANDINGFAIL_DISTANCE_OVER:
      return "Panel_popup_Nrange";
    case LANDINGFAIL::LANDINGFAIL_TIME_LIMITE:
      return "Panel_popup_Ntime";
    default:
      return nullptr;
  }
}

// For example 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
int LandingX::LifePercent(float ratio) {
  // nearbyint rounds in the default mode, halves to even.
  return static_cast<int>(std::nearbyint(ratio * 100.0f));
}

// ---- the opening ----

void LandingX::SetLandingXFish() {
  SharedObject2& so = Shared();
  // 1.
  if (GameObject* effects = GameObject::Find("PanelEffect"))
    Show(effects->Child("Panel_Fish_Type_Text"), false);
  // Popups left from an earlier opening go first, since the reason step further down only ever
  // shows one and hides none.
  ResetPopup();
  Show(m_EffectWhite, false);
  so.m_LandingX = true;
  // 2.
  catchdisplay::ShowFriendAquaMarks(so.bFriendAqua);
  // 3. The retry by kind of catch; an unknown kind leaves the button as it was.
  const std::string& type = engine::TextOrEmpty(so.curFishType);
  if (type == "fish" || type == "treasure") {
    Show(Retry, true);
  } else if (type == "creep" || catchkind::IsRaid(type) || type == "superRaid") {
    Show(Retry, false);
  }
  // 4. The give-up buttons.
  const bool raidGiveUp = type == "superRaid" && so.g_RaidGiveUpBtn;
  // The two buttons exclude each other. During the super-raid guide fight with the raid flag set,
  // neither is shown.
  landingscreen::Show(kGiveUp, !raidGiveUp);
  landingscreen::Show(kRaidGiveUp, raidGiveUp && !so.g_SuperRaidGuideFighting);
  // Used up here, so the next opening gets the ordinary button unless the flag is raised again.
  so.g_RaidGiveUpBtn = false;
  // 5. No price, no retry.
  const std::string& price = engine::TextOrEmpty(so.curFishRetryCost);
  // Comes after the choice by kind so that a missing price overrides it, even for a plain fish.
  if (price.empty()) Show(Retry, false);
  // 6, 7.
  const int fishIndex = engine::TryParseInt32(engine::TextOrEmpty(so.curFishID)).value_or(-1);
  // An id that is no number is looked up as -1; a missing record is tolerated until the check
  // after the old models are gone.
  const auto record = XmlDatabase::GetInstance()->GetFishInfo(fishIndex);
  std::string displayName;
  // A rarity without a colour leaves the medal as it was and the name empty.
  if (const char* colour = catchdisplay::RarityColour(so.curFishRarity)) {
    if (auto* medal = Medal ? Medal->GetComponent<engine::UISprite>() : nullptr)
      medal->spriteName = catchdisplay::RarityMedal(so.curFishRarity);
    displayName = colour + (record ? record->m_sKName.value_or("") : std::string()) + "[-]";
  }
  // 8.
  SetText(RetryCash.get(), price);
  SetText(Cost.get(), price);
  // 9. The previous fish's model.
  const std::vector<GameObject*> oldModels = gameObject()->children();
  for (GameObject* old : oldModels) engine::Destroy(old);
  // 10.
  if (!record) {
    engine::Log::Warning("failed landing: no fish record " + std::to_string(fishIndex) +
                         "; no name, model, reason or countdown");
    // The buttons and prices are already set at this point; the steps below do not run.
    return;
  }
  // 11.
  SetText(FishName.get(), displayName);
  const std::string fileName = record->m_sFileName.value_or("");
  if (engine::IsPlainFileName(fileName)) {
    Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("fish", fileName, -1, 0);
  } else {
    engine::Log::Warning("failed landing: fish model name \"" + fileName +
                         "\" is no plain file name; not loaded");
  }
  // 12.
  SetLandingFailData();
  // 13.
  if (so.LastBait) {
    // The popup and the auto buttons were settled just above with the old currentAuto; the
    // countdown below is the first step to see the new value.
    so.currentAuto = true;
    so.LastBait = false;
  }
  // 14. The auto countdown.
  if (GameObject* count = landingscreen::Part(landingscreen::kCountPanel)) {
    // Without auto fishing nothing is started afterwards, so this is what keeps old digits off the
    // screen.
    ResultCountdown::HideDigits(*count);
    if (so.currentAuto) {
      ResultCountdown::Start(*count);
    } else {
      so.AutoResultNumberCount = false;
    }
  } else {
    // With no panel to count on, the flag is cleared so that Update does not step a countdown
    // nobody sees.
    so.AutoResultNumberCount = false;
  }
  // 15.
  ShowClassPanels();
}

// Hides all four panels before choosing, so at most one is visible, and a class outside "1" to "4"
// shows none.
void LandingX::ShowClassPanels() {
  SharedObject2& so = Shared();
  for (const ObjectRef* panel : {&m_PanelBoss, &m_PanelHidden, &m_PanelMonster, &m_PanelRaid})
    Show(*panel, false);
  if (so.g_FishClass == "1") {
    Show(m_PanelBoss, true);
  } else if (so.g_FishClass == "3") {
    Show(m_PanelHidden, true);
  } else if (so.g_FishClass == "4") {
    Show(m_PanelRaid, true);
  } else if (so.g_FishClass == "2") {
    Show(m_PanelMonster, true);
    const cFish* fish = GameDataObject::GetInstance()->m_Fish.get();
    // A fish that is already gone counts as no life left. With 250 left of 1000 the ratio is 0.25:
    // the slider stands at a quarter and the label reads 25.
    const float remain = fish ? fish->m_FightingFishInfo.m_fRemainStrength : 0.0f;
    const float ratio = SafeDivide(remain, so.m_RaidFishFullLife);
    if (auto* slider = m_MonsterFishHP ? m_MonsterFishHP->GetComponent<engine::UISlider>() : nullptr)
      slider->SetValue(ratio);
    if (GameObject* panel = m_PanelMonster.get())
      SetText(panel->Child("Label_num"), std::to_string(LifePercent(ratio)));
  }
}

void LandingX::SetLandingFishX(GameObject& fishObj) {
  // The same factor on all three axes keeps the model's proportions; it comes from the height of
  // the current catch in SharedObject2.
  const float scale = FishSizeTable::GetFishScale(Shared().curFishHeight);
  fishObj.transform.SetLocalScale({scale, scale, scale});
  fishObj.SetParent(gameObject());
  Subsystems::Get<IFightingFish>().SetLandingFish(fishObj);
}

// ---- popups and auto buttons ----

void LandingX::SetLandingFailData() {
  // Has to read LandingFail before the next line resets it.
  ShowLandingFailPopup();
  // Spent: a later loss that writes no reason shows none.
  Shared().LandingFail = LANDINGFAIL::LANDINGFAIL_DEFAULT;
}

void LandingX::ShowLandingFailPopup() {
  SharedObject2& so = Shared();
  // Runs ahead of the early return, so the auto buttons are refreshed even when no popup may show.
  setauto();
  if (so.g_SuperRaidGuide || so.currentAuto) return;
  const int reason = static_cast<int>(so.LandingFail);
  const int draw =
      reason == static_cast<int>(LANDINGFAIL::LANDINGFAIL_TENSION_OVER) ? engine::Random::Range(1, 3) : 1;
  const char* popup = ReasonPopup(reason, draw);
  if (popup && m_FailPopup) Show(m_FailPopup->Child(popup), true);
}

void LandingX::ResetPopup() {
  for (const ObjectRef* popup : {&m_EenchantPopup, &m_EluckyPopup, &m_EShopPopup, &m_ETansionDownPopup,
                                 &m_ERangePopup, &m_TimeLimitPopup, &m_TansionUpPopup})
    Show(*popup, false);
  // The second tension-up popup has no field of its own; it is found by name beside the first one.
  GameObject* parent = m_TansionUpPopup ? m_TansionUpPopup->parent() : nullptr;
  if (parent) Show(parent->Child("Panel_popup_Nup_tension2"), false);
}

void LandingX::setauto() {
  SharedObject2& so = Shared();
  GameObject* panel = landingscreen::Part(landingscreen::kAutoPanel);
  if (!panel) return;
  // The saved bait must be in the auto-bait table with at least one left. A quantity that is no
  // number counts as 0 and makes it unusable.
  const bool usable = IsAutoBait(so.SavedBaitID) && engine::TryParseInt32(so.SavedBaitQty).value_or(0) >= 1;
  if (usable) {
    // Each button is named for what a press does not yet hold: while auto fishing runs the off
    // button shows, otherwise the on button.
    Show(panel->Child("Button_off"), so.currentAuto);
    Show(panel->Child("Button_on"), !so.currentAuto);
  } else {
    Show(panel->Child("Button_off"), false);
    Show(panel->Child("Button_on"), false);
    Show(panel->Child("Panel_TopText"), false);
  }
}

// ---- each frame ----

void LandingX::Update() {
  SharedObject2& so = Shared();
  eIngameState& state = cStage::GetInstance().m_eGameState;
  // True only until the assignment below has run, which makes this block a once-per-entry step
  // rather than one for each frame.
  if (state != eIngameState::eIngameState_LandingX) {
    // The first frame of a fresh opening: a retry answer re-shows the screen in this state.
    if (GameObject* camera = GameObject::Find("FightingCamera")) {
      Show(camera->Child("effect_white"), false);
      Show(camera->Child("effect_tentionalert"), false);
    }
    so.g_Retry = false;
    so.bRetry = false;
  }
  // Written on every update, so a different state set elsewhere lasts no longer than this
  // component's next update.
  state = eIngameState::eIngameState_LandingX;
  if (so.currentAuto && so.AutoResultNumberCount) StepAutoCountdown();
  if (so.g_SuperRaidGuide) StepSuperRaidTip();
}

void LandingX::StepAutoCountdown() {
  SharedObject2& so = Shared();
  GameObject* count = landingscreen::Part(landingscreen::kCountPanel);
  if (!count) return;
  // While counting, the digits are the only thing that changes; all that follows happens after
  // more than five seconds.
  if (ResultCountdown::StepDigits(*count, so.AutoResultNumberCountTime, ResultCountdown::Now()) ==
      ResultCountdown::Step::Counting)
    return;
  // The countdown flag stays set on this path, so later frames come back here and find the panel
  // already hidden.
  if (so.bAutoRetry) {
    // The retry closes the screen; only the digits go.
    Show(count, false);
    return;
  }
  // Fishing is made ready again before the screen is hidden; without a fishing controller the
  // screen still closes.
  if (Ingame* ingame = Ingame::Current()) {
    ingame->FishingReady(false);
    ingame->HideIngamePopup();
  }
  Show(landingscreen::Root(), false);
  Show(count, false);
  // Ends the stepping, so the restart above happens once per countdown.
  so.AutoResultNumberCount = false;
}

void LandingX::StepSuperRaidTip() {
  // Sums frame times instead of comparing clock values, so only frames in which this component
  // updates with the guide on count toward the delay.
  m_SuperRaidGuidResultTime += engine::Time::deltaTime();
  if (m_SuperRaidGuidResultTime < kSuperRaidTipDelay) return;
  // A later guide waits its own delay.
  m_SuperRaidGuidResultTime = 0;
  Subsystems::Get<ITutorial>().OpenTutorial("83");
  // Dropping the flag stops the timer and keeps the tip from opening again for the same guide.
  Shared().g_SuperRaidGuide = false;
}
