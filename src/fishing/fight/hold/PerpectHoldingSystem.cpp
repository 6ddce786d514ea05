/*
 * Carries a hold from the first still frame to its judged release. PerfectHolding adds to the
 * gauge and raises m_PerfectHolding; CheckPerfectHolding does nothing until that flag is up, then
 * grades the gauge and turns the grade into tension recovery, a cool time and, for perfects in a
 * row, combo damage. Update runs down the timers that those steps start. Inputs come from the
 * shared fight state, the tables and the player's total stats, while results go to the reel, the
 * fish and the fight UI, each of which is tested for null before use.
 */
#include "fishing/fight/hold/PerpectHoldingSystem.h"

#include <cmath>
#include <string>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/SafeDivide.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/tuning/ComBoDamageTable.h"
#include "data/fishing/tuning/PerfectHold.h"
#include "data/tables/SettingTable.h"
#include "data/xml/XmlRecords.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/FightHud.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/reel/cReel2.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

constexpr unsigned kHoldSound = 43;
constexpr int kComboHits = 19;  // hits 2 to 20
constexpr const char* kGuide = "Camera/Anchor/guide_holding/Panel_hold8";

// Kept as strings so the per-frame lookups build no key.
const std::string kValueSec = "Perfect_Hold_Valuesec";
const std::string kMinSec = "Perfect_Hold_Minsec";
const std::string kMaxSec = "Perfect_Hold_Maxsec";
const std::string kRevision = "Perfect_Hold_Revision";
const std::string kRecovery = "Perfect_Hold_Tentionrecovery";
const std::string kPenalty = "Perfect_Hold_Penaltytension";

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

/// A number from a table or stat text; absent, malformed or non-finite text reads 0.
float Number(std::string_view text) {
  const float v = engine::TryParseFloat(text).value_or(0.0f);
  // A NaN let through here would also slip past the limits in StandardTime, because every ordered
  // comparison with NaN is false.
  return std::isfinite(v) ? v : 0.0f;
}

float Stat(const engine::OptString& text) { return Number(engine::TextOrEmpty(text)); }
float Stat(const engine::OptText& text) { return Number(engine::TextOrEmpty(text)); }

// Looked up on each call, so a changed table value takes effect at the next hold frame. A key
// without usable text counts as 0.
float GlobalValue(const std::string& key) {
  return Number(engine::TextOrEmpty(GlobalTable::GetFishStateValueByType(key)));
}

float Setting(const char* name) {
  GameObject* manager = GameObject::Find("SceneManager");
  const SettingTable* table = manager ? manager->GetComponent<SettingTable>() : nullptr;
  return table ? table->GetValueBySettingName(name) : 0.0f;
}

// Like the three helpers after it, this tests both the weak reference and the component on each
// call, so a widget absent from the scene turns the call into a no-op or an empty result.
engine::UIProgressBar* Bar(const engine::Weak<GameObject>& ref) {
  GameObject* obj = ref.get();
  return obj ? obj->GetComponent<engine::UIProgressBar>() : nullptr;
}

void Show(const engine::Weak<GameObject>& ref, bool shown) {
  if (GameObject* obj = ref.get()) obj->SetActive(shown);
}

void SetText(const engine::Weak<GameObject>& ref, const std::string& text) {
  GameObject* obj = ref.get();
  if (auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr) label->text = text;
}

std::string TextOf(const engine::Weak<GameObject>& ref) {
  GameObject* obj = ref.get();
  const auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr;
  return label ? label->text : std::string();
}

// Maps a hit number to its shared flag by position: hit 2 is slot 0 and hit 20 is slot 18. The
// first perfect and hits past 20 have no flag and give null, so callers must test the result
// unless their range is fixed.
bool* ComboFlag(SharedObject2& so, int hit) {
  bool* flags[kComboHits] = {
      &so.comboDamage_X2,  &so.comboDamage_X3,  &so.comboDamage_X4,  &so.comboDamage_X5,  &so.comboDamage_X6,
      &so.comboDamage_X7,  &so.comboDamage_X8,  &so.comboDamage_X9,  &so.comboDamage_X10, &so.comboDamage_X11,
      &so.comboDamage_X12, &so.comboDamage_X13, &so.comboDamage_X14, &so.comboDamage_X15, &so.comboDamage_X16,
      &so.comboDamage_X17, &so.comboDamage_X18, &so.comboDamage_X19, &so.comboDamage_X20};
  return hit >= 2 && hit <= 20 ? flags[hit - 2] : nullptr;
}

}  // namespace

PerpectHoldingSystem* PerpectHoldingSystem::Find() {
  GameObject* ingame = GameObject::Find("Ingame");
  return ingame ? ingame->GetComponent<PerpectHoldingSystem>() : nullptr;
}

void PerpectHoldingSystem::Start() {
  if (GameObject* manager = GameObject::Find("SceneManager")) {
    m_comBoDamageTable = manager->GetComponent<ComBoDamageTable>();
    m_PerfectHoldTable = manager->GetComponent<PerfectHold>();
    m_GlobalTable = manager->GetComponent<GlobalTable>();
  }
  if (GameObject* ingame = GameObject::Find("Ingame")) m_Ingame = ingame->GetComponent<Ingame>();
  // The scene's one effect panel, shared with the catch grades and the reel's hold effects.
  if (GameObject* effects = scenelookup::Required("PanelEffect")) {
    m_PerfectHoldingPerfect = scenelookup::Required(*effects, "Perfect_Holding_Perfect");
    m_PerfectHoldingGreat = scenelookup::Required(*effects, "Perfect_Holding_Great");
    m_PerfectHoldingGood = scenelookup::Required(*effects, "Perfect_Holding_Good");
    m_PerfectHoldingBad = scenelookup::Required(*effects, "Perfect_Holding_Bad");
    m_PerfectHoldingPerfect_Combo_Label =
        scenelookup::Required(*effects, "Perfect_Holding_Perfect/Panel/Label_PerfectCombo");
    m_PerfectHoldingPerfect_Combo_Sprite =
        scenelookup::Required(*effects, "Perfect_Holding_Perfect/Panel/Perfect_effect");
  }
  m_PerfectHoldingCoolTime = scenelookup::Required(
      "UI Root (2D)", "Camera_ui/Anchor_Center/Panel_PerfectHold_01/Perfect_Hold_Cooltime");
  // Without the bar the hold still works: Gauge and SetGauge fall back to gaugeWithoutBar_, and
  // judging goes on from that value.
  if (!Bar(m_PerfectHoldProgress1))
    engine::Log::Warning("perfect hold: \"" + gameObject()->name() +
                         "\" has no gauge bar (m_PerfectHoldProgress1); the gauge is not shown");
  counter_perfect_holding = 0;
  Show(m_PerfectHoldingCoolTime, false);
  Show(m_PerfectHoldingPerfect_Combo_Label, false);
  Show(m_PerfectHoldingPerfect_Combo_Sprite, false);
  m_GuideMax = Setting("Hold_Guide_Max");
  m_GuideMin = Setting("Hold_Guide_Min");
  ResetGageResetCountdown();
}

void PerpectHoldingSystem::Update() {
  const float dt = engine::Time::deltaTime();
  // The cool time ends here, and this is where the second bar that StartCoolTime made transparent
  // becomes visible again. A cool time of 0 seconds therefore still lasts until the next Update.
  if (m_PerfectHoldingShowCoolTime) {
    Show(m_PerfectHoldingCoolTime, true);
    m_PerfectHoldingCoolTimeValue -= dt;
    SetText(m_PerfectHoldingCoolTime, engine::FormatComposite("{0:0.0}", m_PerfectHoldingCoolTimeValue));
    if (m_PerfectHoldingCoolTimeValue <= 0) {
      m_PerfectHoldingShowCoolTime = false;
      if (engine::UIProgressBar* second = Bar(m_PerfectHoldProgress2)) second->SetAlpha(1);
      Show(m_PerfectHoldingCoolTime, false);
    }
  }
  if (m_GageReset) {
    m_GageResetTime -= dt;
    if (m_GageResetTime <= 0) {
      SetGauge(0);
      m_PerfectHoldingTimeValue = 0;
      m_GageReset = false;
    }
  }
}

void PerpectHoldingSystem::InitHoldGage() {
  SetGauge(0);
  // Both latches must be raised again for each hold; otherwise PerfectHolding would skip the guide
  // after its first showing.
  m_PerfectHoldingGuideStart = m_PerfectHoldingGuideEnd = true;
}

float PerpectHoldingSystem::StandardTime(float strength) {
  const SStatusInfo& stats = CCharacterStatusInfo::Total;
  const float atk = Stat(stats.Atk);
  const float enhance = Stat(stats.m_HoldTimeEnhance);
  const float v = GlobalValue(kValueSec);
  m_PerfectMinValue = GlobalValue(kMinSec);
  m_PerfectMaxValue = GlobalValue(kMaxSec);
  const float r = GlobalValue(kRevision);
  // A zero attack or revision would give an infinite or NaN time: the strength term is 0 then.
  m_PerpectHoldCompareValue = SafeDivide(strength - atk, atk);
  // With attack 100, strength 150, a base value of 3, a minimum of 1 and a revision of 1, the
  // comparison is 0.5 and the term is 0.5 * 2 = 1, leaving 2 seconds. With the same settings a
  // fish weaker than the attack makes the term negative and the hold longer.
  const float term = UsableDivisor(r) ? m_PerpectHoldCompareValue * ((v - m_PerfectMinValue) / r) : 0.0f;
  // Ten points of the hold-time stat add one second, before the limits apply.
  float t = enhance / 10 + (v - term);
  if (t > m_PerfectMaxValue) t = m_PerfectMaxValue;
  // The lower limit is applied last, so it wins if the table ever gives a minimum above the
  // maximum.
  if (t < m_PerfectMinValue) t = m_PerfectMinValue;
  m_PerpectHoldingStandardTime = t;
  return t;
}

void PerpectHoldingSystem::PerfectHolding() {
  float strength = Shared().m_CurFishStrength;
  // In this mode the strength follows the fish's current state from frame to frame; otherwise the
  // shared strength value is used. With no fish or record it is 0, which makes the comparison -1
  // for a nonzero attack.
  if (GameDataObject::GetInstance()->m_PerpectHoldRealTime == 1) {
    cFish* fish = GameDataObject::GetInstance()->m_Fish.get();
    const cFishInfo* record = Shared().m_FishInfo.get();
    strength = fish && record ? fish->GetFishTypeData(record->m_FishType).m_FishStrength : 0.0f;
  }
  const float t = StandardTime(strength);
  const float dt = engine::Time::deltaTime();
  m_PerfectHoldingTimeValue += dt;
  // At a standard time of 2 seconds, a frame of 0.02 seconds adds 0.01, so about 100 such frames
  // fill the gauge. The time is worked out anew each frame, so a change of strength during the
  // hold alters the speed from then on and keeps what is already filled.
  SetGauge(Gauge() + SafeDivide(dt, t));

  const float v = Gauge();
  if (!m_PerfectHoldingShowCoolTime) {
    // The two latches let the guide appear once and disappear once per hold. If both bounds read
    // 0, both branches run in the same frame and the guide is hidden again at once.
    if (v >= m_GuideMin && m_PerfectHoldingGuideStart) {
      ShowGuide(true);
      m_PerfectHoldingGuideStart = false;
    }
    if (v >= m_GuideMax && !m_PerfectHoldingGuideStart && m_PerfectHoldingGuideEnd) {
      ShowGuide(false);
      m_PerfectHoldingGuideEnd = false;
    }
  }
  if (SoundScript* sounds = SoundScript::Find()) sounds->ManagedPlaySound(kHoldSound, false);
  m_PerfectHolding = true;
  if (Gauge() <= 0) SetGauge(0);
}

// Compares seconds held with the standard time from the latest hold frame. The gauge can't answer
// this: once full, it no longer tells a hold that has just filled it from one that went on longer.
bool PerpectHoldingSystem::IsHoldingOver() const {
  return m_PerpectHoldingStandardTime < m_PerfectHoldingTimeValue;
}

void PerpectHoldingSystem::PerfectHoldingOverTension() {
  // A tension growth of 10, a table factor of 0.5 and a penalty stat of 20 percent give 10 * 0.5 *
  // 0.8 = 4. Each call applies the penalty again, so the once-per-hold rule rests with the caller.
  const float penalty = Shared().m_FinalTensionGrowValue * GlobalValue(kPenalty) *
                        (1 - Stat(CCharacterStatusInfo::Total.m_PHTensionPenalty) / 100);
  cReel2* reel = cReel2::Find();
  if (!reel) {
    if (!noReelLogged_)
      engine::Log::Warning("perfect hold: no reel on \"Reel_BG\"; the tension is left alone");
    noReelLogged_ = true;
    return;
  }
  // The HUD value is summed before the reel is told of the penalty, so it must stay ahead of
  // SetCurTension or use the reel's new tension alone.
  if (IngameFightUI* hud = IngameFightUI::Find()) hud->SetTensionUI(reel->GetCurTension() + penalty);
  reel->SetCurTension(penalty, true);
}

void PerpectHoldingSystem::CheckPerfectHolding() {
  if (!m_PerfectHolding) return;
  if (m_PerfectHoldingShowCoolTime) {
    // Judged later, the emptied gauge would count as a hold that never happened.
    m_PerfectHolding = false;
  } else {
    cReel2* reel = cReel2::Find();
    // The grade has to be read while the gauge still holds the released value, since the end of
    // this method empties it.
    const PerfectDownValueType grade =
        PerfectHold::GetPerfectHoldValueByCurrHoldValue(engine::NumberText(Gauge()));
    float factors[kComboHits];
    ReadComboFactors(factors);

    SharedObject2& so = Shared();
    // Clears what an earlier combo may have left raised. The dereference needs no null test
    // because the loop stays within hits 2 to 20.
    for (int hit = 2; hit <= 20; ++hit) *ComboFlag(so, hit) = false;
    Show(m_PerfectHoldingPerfect_Combo_Label, true);
    Show(m_PerfectHoldingPerfect_Combo_Sprite, true);
    ShowJudgements(false);

    const std::string& type = engine::TextOrEmpty(grade.m_HoldType);
    bool graded = true;
    if (type == "perfect") {
      Show(m_PerfectHoldingPerfect, true);
      // The first perfect only opens the streak, with no number and no damage. Hits 2 to 20 use
      // factors[n - 2], so the second perfect takes the first row. Past 20 the counter keeps
      // rising without combo damage, while recovery and cool time still apply.
      const int n = ++counter_perfect_holding;
      if (n == 1) {
        SetText(m_PerfectHoldingPerfect_Combo_Label, "");
        Show(m_PerfectHoldingPerfect_Combo_Label, true);
        Show(m_PerfectHoldingPerfect_Combo_Sprite, false);
      } else if (n <= 20) {
        *ComboFlag(so, n) = true;
        PerfectHoldingComboCounter(n, true, factors[n - 2]);
      }
    } else if (type == "great" || type == "good" || type == "bad") {
      Show(type == "great"  ? m_PerfectHoldingGreat
           : type == "good" ? m_PerfectHoldingGood
                            : m_PerfectHoldingBad,
           true);
      // Any lesser grade breaks the streak, so the next perfect counts as the first again.
      counter_perfect_holding = 0;
    } else {
      // An unknown or empty grade brings neither recovery nor cool time and leaves the streak as
      // it was.
      graded = false;
    }

    if (graded) {
      // A down value of 0.5, a shared recovery of 20, a table factor of 1 and a recovery stat of
      // 10 percent give 0.5 * (20 * 1 * 1.1) = 11.
      const float recovery = Number(engine::TextOrEmpty(grade.m_DownValue)) *
                             (so.m_TensionRecovery * GlobalValue(kRecovery) *
                              (1 + Stat(CCharacterStatusInfo::Total.m_PHTensionRecovery) / 100));
      m_PerfectHoldingCoolTimeValue = Number(engine::TextOrEmpty(grade.m_HoldingCoolTime));
      if (reel) {
        reel->CreatePerfectHoldingSucessEffect();
        reel->SetCurTension(recovery, false);
        if (IngameFightUI* hud = IngameFightUI::Find()) hud->SetTensionUI(reel->GetCurTension());
      } else if (!noReelLogged_) {
        engine::Log::Warning("perfect hold: no reel on \"Reel_BG\"; the tension is left alone");
        noReelLogged_ = true;
      }
      StartCoolTime(m_PerfectHoldingCoolTimeValue);
      ResetGageResetCountdown();
    }
    m_PerfectHolding = false;
    m_PerfectHoldingTimeValue = 0;
    ShowGuide(false);
  }
  // While a delayed reset is pending, the gauge is left for Update to empty when its countdown
  // ends.
  if (!m_GageReset) SetGauge(0);
  m_PerfectHoldingTimeValue = 0;
}

void PerpectHoldingSystem::PerfectHoldingComboCounter(int count, bool combo, float factor) {
  SharedObject2& so = Shared();
  const cFishInfo* record = so.m_FishInfo.get();
  const float def = record ? Stat(record->m_FishDef) : 0.0f;
  // Defence is used as a fraction here, not a percentage: attack 100, defence 0.2 and factor 1.5
  // deal 100 * 0.8 * 1.5 = 120. Without a fish record defence counts as 0.
  const float damage = Stat(CCharacterStatusInfo::Total.Atk) * (1 - def) * factor;
  counter_perfect_holding = count;
  if (cFish* fish = GameDataObject::GetInstance()->m_Fish.get()) {
    // Taken before the damage, so the health display receives the state in which the hit landed
    // even when this hit changes it.
    const eFightingFishState before = fish->GetFightingFishState();
    // A reference into the fish's own fight values, so the subtraction and the floor at 0 below
    // change the fish itself.
    float& remain = fish->m_FightingFishInfo.m_fRemainStrength;
    remain -= damage;
    if (remain < 0) {
      remain = 0;
      fish->SetFightingFishState(eFightingFishState::eFightingFishState_Grogy);
      FightHud::SetFishPatternUI(eFightingFishState::eFightingFishState_Grogy);
    }
    if (IngameFightUI* hud = IngameFightUI::Find())
      hud->SetFishHealthUI(before, remain, damage, combo, false);
  }
  // The display lowers the flag only for a nonzero hit; left raised, the next ordinary hit would
  // show as a combo.
  if (bool* flag = ComboFlag(so, count)) *flag = false;
  SetText(m_PerfectHoldingPerfect_Combo_Label, "X" + std::to_string(count));
  engine::Log::Debug("perfect Cnt : " + TextOf(m_PerfectHoldingPerfect_Combo_Label));
  Show(m_PerfectHoldingPerfect_Combo_Label, true);
  Show(m_PerfectHoldingPerfect_Combo_Sprite, true);
}

void PerpectHoldingSystem::InitProgressBar() {
  SetGauge(0);
  // Ending the cool time here bypasses the branch in Update that restores this bar, so its alpha
  // has to be set back by hand.
  if (engine::UIProgressBar* second = Bar(m_PerfectHoldProgress2)) second->SetAlpha(1);
  m_PerfectHolding = false;
  m_PerfectHoldingTimeValue = 0;
  // A cool time left running would block the next fight's first judgement.
  m_PerfectHoldingShowCoolTime = false;
  m_PerfectHoldingCoolTimeValue = 0;
  Show(m_PerfectHoldingCoolTime, false);
  m_PerfectHoldingGuideStart = m_PerfectHoldingGuideEnd = true;
  ShowGuide(false);
}

void PerpectHoldingSystem::InitHoldingEffect() { ShowJudgements(false); }

float PerpectHoldingSystem::GetPerfectHoldingProgressValue() const { return Gauge(); }

float PerpectHoldingSystem::Gauge() const {
  const engine::UIProgressBar* bar = Bar(m_PerfectHoldProgress1);
  return bar ? bar->value() : gaugeWithoutBar_;
}

void PerpectHoldingSystem::SetGauge(float value) {
  if (engine::UIProgressBar* bar = Bar(m_PerfectHoldProgress1)) {
    bar->SetValue(value);
  } else {
    // The comparison also sends NaN to 0, and the upper limit keeps the stand-alone gauge within 0
    // to 1.
    gaugeWithoutBar_ = value >= 0 ? std::fmin(value, 1.0f) : 0.0f;
  }
}

void PerpectHoldingSystem::ShowGuide(bool shown) {
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (GameObject* guide = tutorial ? scenelookup::Optional(*tutorial, kGuide) : nullptr)
    guide->SetActive(shown);
}

void PerpectHoldingSystem::ShowJudgements(bool shown) {
  for (const auto* effect :
       {&m_PerfectHoldingPerfect, &m_PerfectHoldingGreat, &m_PerfectHoldingGood, &m_PerfectHoldingBad})
    Show(*effect, shown);
}

// Row 1 fills factors[0], which belongs to hit 2, and row 19 fills the slot of hit 20. An unusable
// row becomes factor 0, and only the first one found is logged, since the table is read again at
// each judged release.
void PerpectHoldingSystem::ReadComboFactors(float (&factors)[kComboHits]) {
  for (int row = 1; row <= kComboHits; ++row) {
    const std::string text = ComBoDamageTable::GetComboDamage(row);
    const auto v = engine::TryParseFloat(text);
    const bool usable = v && std::isfinite(*v);
    factors[row - 1] = usable ? *v : 0.0f;
    if (!usable && !badFactorLogged_) {
      badFactorLogged_ = true;
      engine::Log::Warning("perfect hold: \"perfectholdComboDamage\" row \"" + std::to_string(row) +
                           "\" has no damage factor (\"" + text + "\"); its combo hit deals no damage");
    }
  }
}

void PerpectHoldingSystem::StartCoolTime(float seconds) {
  m_PerfectHoldingCoolTimeValue = seconds;
  m_PerfectHoldingShowCoolTime = true;
  Show(m_PerfectHoldingCoolTime, true);
  if (engine::UIProgressBar* second = Bar(m_PerfectHoldProgress2)) second->SetAlpha(0);
}

void PerpectHoldingSystem::ResetGageResetCountdown() { m_GageResetTime = Setting("Gage_reset"); }
