/*
 * Turns the tension, health, distance and fish states passed in by callers into gauges, numbers,
 * sounds and icons of the fishing scene. Gauges are written to and read back from the scene's own
 * progress bars, so a getter returns what is shown. Effects that should fire on a change, not on a
 * call, are latched in members here, while SharedObject2 carries the damage kind, vibration state
 * and tutorial step. Fish states enter at SetFishPatternUI, which takes either the tutorial route
 * or the normal one with CheckTypeHelp. Skill banners need regular calls to CheckSkillEffectTime
 * to go away.
 */
#include "fishing/fight/hud/IngameFightUI.h"

#include <cmath>

#include "app/platform/Vibration.h"
#include "character/basic/CharacterInfoEx.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/util/SafeDivide.h"
#include "data/fish/FishTypeHelp.h"
#include "data/fishing/ReelSpoolSoundTable.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/ShowIfChanged.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/NetNumber.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using fightui::Show;
using State = eFightingFishState;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

// Null when the reference is gone or the object has no progress bar; users test it and skip the
// widget.
engine::UIProgressBar* Gauge(const engine::Weak<GameObject>& obj) {
  return obj ? obj->GetComponent<engine::UIProgressBar>() : nullptr;
}

void SetGauge(const engine::Weak<GameObject>& obj, float value) {
  if (engine::UIProgressBar* gauge = Gauge(obj)) gauge->SetValue(value);
}

void SetLabel(GameObject* obj, const std::string& text) {
  if (engine::UILabel* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr) label->text = text;
}

float Now() { return static_cast<float>(engine::Time::time()); }

void PlayEffectSound(int index) { Subsystems::Get<IFeedback>().PlayEffectSound(index); }

void Vibrate(const char* index) { Subsystems::Get<IFeedback>().SetVibrator(index); }

// The spool sound's loop ids run 29 to 39.
constexpr unsigned kFirstSpoolLoop = 29, kLastSpoolLoop = 39;
constexpr unsigned kTensionAlertLoop = 13;

// Stops the whole range, so the caller need not know which loop is playing. Widening the ids used
// by SetFishDistance means widening this range too, or a loop would play on.
void StopSpoolLoops() {
  SoundScript* loops = SoundScript::Find();
  if (!loops) return;
  for (unsigned id = kFirstSpoolLoop; id <= kLastSpoolLoop; ++id) loops->StopSound(id);
}

float FishFullStrength() {
  const cFish* fish = GameDataObject::GetInstance()->m_Fish.get();
  return fish ? fish->m_FightingFishInfo.m_fStrength : 0.0f;
}

// Absent or unreadable stat text counts as 0.
float StatNumber(const engine::OptString& text) {
  return engine::TryParseFloat(engine::TextOrEmpty(text)).value_or(0.0f);
}

// Indexed by TensionBand, so the order must follow the bands: ratio 0.5 is band 1 and plays "9".
constexpr const char* kBandVibration[] = {"8", "9", "10", "11"};

// Pairs a prefab with the place of its label. The flag must match the prefab's layout: a label not
// found where it points is skipped without a message.
struct NumberTemplate {
  const char* path;
  bool labelChild;  ///< the amount goes into the child "Label_critical", else the widget's own label
};
constexpr NumberTemplate kCritical{"2D/Prefebs/DamageCriPeanl", true};
constexpr NumberTemplate kHighTension{"2D/Prefebs/DamageHighPanel", true};
constexpr NumberTemplate kCatch{"2D/Prefebs/DamageCatchPanel", true};
constexpr NumberTemplate kNormal{"2D/Prefebs/DamageNormal", false};
constexpr NumberTemplate kHeal{"2D/Prefebs/DamageHeal", false};
// ShowNumber recognises this path by its text and routes it to the perfect-hold parent and list,
// so it must stay distinct from the paths above.
constexpr const char* kPerfectHold = "2D/Prefebs/DamagePerfectHold";

}  // namespace

// Returns the kept component while its object is active, otherwise searches by name again. A null
// result is kept too but fails the first test, so the next call searches afresh.
IngameFightUI* IngameFightUI::Find() {
  // Kept while it shows: a fight frame reaches the HUD many times.
  static engine::Weak<IngameFightUI> kept;
  if (IngameFightUI* hud = kept.get(); hud && hud->gameObject()->activeInHierarchy()) return hud;
  GameObject* ingame = GameObject::Find("Ingame");
  IngameFightUI* hud = ingame ? ingame->GetComponent<IngameFightUI>() : nullptr;
  kept = hud;
  return hud;
}

// ---- tension ----

int IngameFightUI::TensionBand(float ratio) {
  // A ratio in a gap between two bands takes the lower one.
  if (ratio < 0.0f || ratio > 0.85f) return 3;
  // The tests run upward, so each limit also closes the gap below the next band: 0.405 is still
  // band 0 and 0.705 band 1, while 0.86 has already gone to band 3.
  if (ratio < 0.41f) return 0;
  if (ratio < 0.71f) return 1;
  return 2;
}

// The shake must come last because it moves the gauge away from the value set at the top. The
// decisions in between use the computed ratio, not the gauge.
float IngameFightUI::SetTensionUI(float fTension) {
  SharedObject2& so = Shared();
  const float ratio = SafeDivide(fTension, so.m_CurFishMaxTension);
  Ingame* scene = Ingame::Current();
  if (scene) SetGauge(scene->m_UIIngame.m_RodGauge, ratio);

  bool* flags[] = {&m_Tension0_40, &m_Tension41_70, &m_Tension71_85, &m_Tension86_100};
  if (!Vibration::CalculateVibTime(so.m_StateVibIndex)) {
    // A false from CalculateVibTime arms the four bands and plays nothing in this call.
    for (bool* flag : flags) *flag = true;
  } else {
    const int band = TensionBand(ratio);
    if (*flags[band]) {
      Vibrate(kBandVibration[band]);
      // Disarms the band just played and arms the other three, so staying in a band vibrates once.
      // While the bands are not re-armed above, 0.5, 0.6, 0.75, 0.6 plays "9", nothing, "10", then
      // "9" again.
      for (int k = 0; k < 4; ++k) *flags[k] = k != band;
    }
  }

  if (ratio >= 0.9f) {
    const CharacterInfoEx* character = CharacterInfoEx::Find();
    const bool firstLevel = character && engine::TextOrEmpty(character->lvl) == "1";
    // Shown once until m_TensionHigh is armed again, which takes a ratio from 0.8 to just under
    // 0.9: 0.95, 0.92 shows it once, and 0.95, 0.85, 0.95 twice.
    if ((so.m_IsTutorial || firstLevel) && m_TensionHigh && so.bReelRoll) {
      so.m_TutorialReel = false;
      if (GameObject* tutorial = GameObject::Find("Tutorial")) {
        GameObject* alarm = tutorial->Child("Camera/Anchor/popup_alarm");
        Show(alarm, true);
        Show(alarm ? alarm->Child("tension_high") : nullptr, true);
      }
      so.m_CurTensionValue = ratio;
      m_TensionHigh = false;
    }
  } else if (ratio >= 0.8f) {
    m_TensionHigh = true;
  }
  // The low side only records the ratio, once per drop to 0.1 or below; rising above 0.1 arms it
  // again.
  if (ratio > 0.1f) {
    m_TensionLow = true;
  } else if (so.m_IsTutorial && m_TensionLow) {
    so.m_CurTensionValue = ratio;
    m_TensionLow = false;
  }

  const bool high = ratio >= 0.8f;
  // Acts only on a change, so the loop starts once on reaching 0.8 and stops once on falling
  // below. The flag is updated even if the camera or sound object is missing.
  if (high != bTensionWarning) {
    GameObject* camera = scene ? scene->m_FightingCamera.get() : nullptr;
    Show(camera ? camera->Child("effect_tentionalert") : nullptr, high);
    if (SoundScript* loops = SoundScript::Find()) {
      if (high) {
        loops->ManagedPlaySound(kTensionAlertLoop, true);
      } else {
        loops->StopSound(kTensionAlertLoop);
      }
    }
    bTensionWarning = high;
  }

  CalcuationTensionAnimation();
  return ratio;
}

// Calls alternate between choosing a direction and applying it: choose +1, add the shake, choose
// -1, subtract it. SetTensionUI rewrites the gauge before each step, so offsets do not add up; a
// ratio of 0.5 with a shake of 0.02 shows 0.5, 0.52, 0.5, 0.48.
void IngameFightUI::CalcuationTensionAnimation() {
  if (m_iTensionAniDir == 0) {
    m_iTensionAniDir = m_bDir ? -1 : 1;
    m_bDir = !m_bDir;
    return;
  }
  const GameDataObject& data = *GameDataObject::GetInstance();
  const cFish* fish = data.m_Fish.get();
  const float rate = fish ? static_cast<float>(fish->m_FightingFishInfo.m_iRate) : 0.0f;
  const float rarity = fish && fish->m_FishInfo ? static_cast<float>(fish->m_FishInfo->m_iRarity) : 0.0f;
  // A base plus shares for the fish's rate and rarity, each over its own tuning value: 0.01 + 2 /
  // 200 + 3 / 300 gives 0.03.
  const float shake = data.m_fShakeDefault + SafeDivide(rate, data.m_fShakeGraderevision) +
                      SafeDivide(rarity, data.m_fShakeRarityrevision);
  const float sign = static_cast<float>(m_iTensionAniDir);
  m_iTensionAniDir = 0;
  Ingame* scene = Ingame::Current();
  if (engine::UIProgressBar* gauge = scene ? Gauge(scene->m_UIIngame.m_RodGauge) : nullptr)
    gauge->SetValue(gauge->value() + sign * shake);
}

float IngameFightUI::GetCurTensionPer() const {
  Ingame* scene = Ingame::Current();
  const engine::UIProgressBar* gauge = scene ? Gauge(scene->m_UIIngame.m_RodGauge) : nullptr;
  return gauge ? gauge->value() : 0.0f;
}

void IngameFightUI::SetTensionGageMax() {
  if (Ingame* scene = Ingame::Current()) SetGauge(scene->m_UIIngame.m_RodGauge, 1.0f);
}

// ---- health and damage numbers ----

const engine::Template& IngameFightUI::TemplateCache::For(const char* path) {
  // Entries fill from the front, so the first one without a path ends the used part. Six entries
  // fit the five NumberTemplate paths and kPerfectHold; a seventh path would get the empty
  // template and show nothing, so a new kind needs a larger array.
  for (Entry& e : entries) {
    if (e.path && std::string_view(e.path) == path) return e.tmpl;
    if (e.path) continue;
    // Recorded before loading, so a failed load also takes its entry and is not tried or logged
    // again. Only the pointer is kept: the text must outlive the component, as the literals here
    // do.
    e.path = path;
    e.tmpl = engine::LoadTemplate(path);
    if (!e.tmpl)
      engine::Log::Warning(std::string("fight: no damage-number template \"") + path +
                           "\"; no number is shown");
    return e.tmpl;
  }
  static const engine::Template none;
  return none;
}

// For example, '-' with 12.5 gives "-12", and with 13.5 "-14".
std::string IngameFightUI::DamageText(char sign, float amount) {
  return sign + engine::FormatNumber(amount, "0", engine::Tie::ToEven);
}

// Clones the template, writes the text and puts the clone with its creation time into the scene's
// matching list. Nothing here destroys the number; the list entry is the record of it.
void IngameFightUI::ShowNumber(const char* templatePath, bool labelChild, const std::string& text) {
  Ingame* scene = Ingame::Current();
  if (!scene) return;
  const bool perfect = templatePath == std::string_view(kPerfectHold);
  const engine::Template& tmpl = templates_.For(templatePath);
  if (!tmpl) return;
  GameObject* parent = (perfect ? scene->m_DamageEffectParent_Perfect : scene->m_DamageEffectParent).get();
  GameObject* number = engine::Instantiate(tmpl, parent);
  if (!number) return;
  // Prefabs with a child label are reset to the parent's origin at scale 1 and activated; the
  // plain ones keep what the template gives them and only get their text.
  if (labelChild) {
    number->transform.SetLocalPosition({0, 0, 0});
    number->transform.SetLocalScale({1, 1, 1});
    SetLabel(number->Child("Label_critical"), text);
    number->SetActive(true);
  } else {
    SetLabel(number, text);
  }
  if (perfect) {
    scene->m_DamageEffectList_Perfect.push_back({number, Now()});
  } else {
    scene->m_DamageEffectList.push_back({number, Now()});
  }
}

// The gauge is set before the zero test, so damage 0 just refreshes it. Otherwise one number is
// requested, by the first match in this order: combo, Hide state, critical, high tension, catch,
// normal.
void IngameFightUI::SetFishHealthUI(eFightingFishState fishstate, float health, float damage, bool bCritical,
                                    bool isSkill) {
  if (Ingame* scene = Ingame::Current())
    SetGauge(scene->m_UIIngame.m_FishHealthGauge, SafeDivide(health, FishFullStrength()));
  if (damage == 0.0f) return;

  SharedObject2& so = Shared();
  bool* combos[] = {&so.comboDamage_X2,  &so.comboDamage_X3,  &so.comboDamage_X4,  &so.comboDamage_X5,
                    &so.comboDamage_X6,  &so.comboDamage_X7,  &so.comboDamage_X8,  &so.comboDamage_X9,
                    &so.comboDamage_X10, &so.comboDamage_X11, &so.comboDamage_X12, &so.comboDamage_X13,
                    &so.comboDamage_X14, &so.comboDamage_X15, &so.comboDamage_X16, &so.comboDamage_X17,
                    &so.comboDamage_X18, &so.comboDamage_X19, &so.comboDamage_X20};
  // The first set flag from X2 upward is used up and the rest wait: with X3 and X5 set, this call
  // clears X3 and the next damage clears X5. A combo also drops the high-tension and catch marks,
  // so they cannot style a later number.
  for (bool* combo : combos) {
    if (!*combo) continue;
    so.g_IsHeightTensionDamage = false;
    so.g_IsCacthDamage = false;
    SetPerfectHoldingDamageEffect(damage);
    *combo = false;
    return;
  }

  if (fishstate == State::eFightingFishState_Hide) {
    so.m_StateVib = true;
    so.m_StateVibIndex = "17";
    Vibrate("17");
    // In Hide the sign depends on the source: 20 from a skill shows "-20" in the normal style,
    // otherwise "+20" in the healing style.
    const NumberTemplate& kind = isSkill ? kNormal : kHeal;
    ShowNumber(kind.path, kind.labelChild, DamageText(isSkill ? '-' : '+', damage));
    return;
  }

  const NumberTemplate* kind = &kNormal;
  if (bCritical) {
    PlayEffectSound(35);
    kind = &kCritical;
  } else if (so.g_IsHeightTensionDamage) {
    PlayEffectSound(96);
    kind = &kHighTension;
  } else if (so.g_IsCacthDamage) {
    kind = &kCatch;
    // The catch mark is good for one number, so it is cleared on use.
    so.g_IsCacthDamage = false;
  } else {
    PlayEffectSound(34);
  }
  ShowNumber(kind->path, kind->labelChild, DamageText('-', damage));
}

void IngameFightUI::SetPerfectHoldingDamageEffect(float damage) {
  PlayEffectSound(35);
  ShowNumber(kPerfectHold, true, DamageText('-', damage));
}

// `fullHp` is an amount, not a ratio: 150 for a fish of strength 600 sets the gauge to 0.25. There
// is no zero test here, so an amount of 0 still asks for a number.
void IngameFightUI::SetFishHealthAllWays(float fullHp, float damage) {
  if (Ingame* scene = Ingame::Current())
    SetGauge(scene->m_UIIngame.m_FishHealthGauge, SafeDivide(fullHp, FishFullStrength()));
  ShowNumber(kHeal.path, kHeal.labelChild, DamageText('+', damage));
}

// Divides by the full life passed in, not by the current fish's strength, and shows no number.
void IngameFightUI::SetBossFishHealthUI(float bossFishLife, float bossFishFullLife) {
  if (Ingame* scene = Ingame::Current())
    SetGauge(scene->m_UIIngame.m_FishHealthGauge, SafeDivide(bossFishLife, bossFishFullLife));
}

float IngameFightUI::GetCurFishHelth() const {
  Ingame* scene = Ingame::Current();
  const engine::UIProgressBar* gauge = scene ? Gauge(scene->m_UIIngame.m_FishHealthGauge) : nullptr;
  return gauge ? gauge->value() : 0.0f;
}

// ---- distance ----

void IngameFightUI::SetFishDistance(const std::string& sDist) {
  if (!Shared().bFight) return;
  SetFishDistanceLabel(sDist);
  // Unreadable text falls back to the previous distance, so the change is 0 and counts as not
  // moving away. The label has already taken the text as it came.
  const float d = engine::TryParseFloat(sDist).value_or(prevFishDistance);
  const float change = d - prevFishDistance;
  if (change > 0) {
    // The sound is chosen on the first growing step and kept until the distance stops growing.
    // fishMove is set even if no loop could be started, so the choice is not repeated meanwhile.
    if (!fishMove) {
      const float speed = change * 10000.0f * engine::Time::deltaTime();
      StopSpoolLoops();
      prevSoundNum = ReelSpoolSoundTable::GetCurrentSpeedSound(speed);
      const int id = engine::TryParseInt32(prevSoundNum).value_or(0);
      // Ids 69 to 79 map onto loops 29 to 39: "72" plays loop 32. Other ids, and text that is not
      // a number, start nothing.
      if (id >= 69 && id <= 79) {
        if (SoundScript* loops = SoundScript::Find())
          loops->ManagedPlaySound(static_cast<unsigned>(id - 40), true);
      }
      fishMove = true;
    }
    if (GameObject* reel = InnerReel.get()) {
      // Uses the distance before this call, 0.1 degree per unit: 50 turns the reel a further 5
      // degrees about its z axis.
      const float degrees = prevFishDistance * 0.02f * 5.0f;
      reel->transform.SetLocalRotation(reel->transform.localRotation() *
                                       engine::Quaternion::AngleAxis(degrees, {0, 0, 1}));
    }
  } else if (fishMove) {
    StopSpoolLoops();
    fishMove = false;
  }
  // Updated last, since the change and the reel's turn need the old value.
  prevFishDistance = d;
}

void IngameFightUI::SetFishDistanceLabel(const std::string& sDist) {
  if (Ingame* scene = Ingame::Current()) SetLabel(scene->m_UIFish.m_FishDistance.get(), sDist + "m");
}

void IngameFightUI::UpdateFishUI(const engine::Vector3& pos) {
  Ingame* scene = Ingame::Current();
  if (!scene || !scene->m_UIFish.m_MainFishInfoUI) return;
  const engine::Camera* fighting =
      scene->m_FightingCamera ? scene->m_FightingCamera->GetComponent<engine::Camera>() : nullptr;
  const engine::Camera* ui = scene->m_UICamera ? scene->m_UICamera->GetComponent<engine::Camera>() : nullptr;
  if (!fighting || !ui) return;
  // The viewport position links the two cameras: one tells where the fish appears in its view, the
  // other turns that into pixels. The result is measured from the screen centre, so on a 1600 x
  // 960 screen the pixel (1200, 480) becomes (200, 0).
  const engine::Vector3 screen = ui->ViewportToScreenPoint(fighting->WorldToViewportPoint(pos));
  const float width = static_cast<float>(engine::Camera::screenWidth());
  const float height = static_cast<float>(engine::Camera::screenHeight());
  scene->m_UIFish.m_MainFishInfoUI->transform.SetLocalPosition(
      {SafeDivide(800.0f, width) * (screen.x - width * 0.5f),
       SafeDivide(480.0f, height) * (screen.y - height * 0.5f), 0});
}

// ---- the skills' banners and touch hints ----

void IngameFightUI::SetUpSkillEffectTime(float v) {
  // Only the timer starts here; the banner and its text are not switched on by this call. Calling
  // again restarts the span.
  bUpSkillEffect = true;
  fUpSkillEffectTime = v;
  fStartUpSkillEffectTime = Now();
}

void IngameFightUI::SetSideSkillEffectTime(float v) {
  bSideSkillEffect = true;
  fSideSkillEffectTime = v;
  fStartSideSkillEffectTime = Now();
}

void IngameFightUI::SetDownSkillEffectTime(float v) {
  bDownSkillEffect = true;
  fDownSkillEffectTime = v;
  fStartDownSkillEffectTime = Now();
}

void IngameFightUI::CheckSkillEffectTime() {
  // Pointers to members let one loop serve the three banners; a further banner needs its own row
  // to be hidden here.
  struct Banner {
    bool IngameFightUI::*shown;
    float IngameFightUI::*length;
    float IngameFightUI::*start;
    ObjectRef IngameFightUI::*effect;
    ObjectRef IngameFightUI::*text;
  };
  static constexpr Banner kBanners[] = {
      {&IngameFightUI::bUpSkillEffect, &IngameFightUI::fUpSkillEffectTime,
       &IngameFightUI::fStartUpSkillEffectTime, &IngameFightUI::SkillEffectUp,
       &IngameFightUI::SkillEffectUpTxt},
      {&IngameFightUI::bSideSkillEffect, &IngameFightUI::fSideSkillEffectTime,
       &IngameFightUI::fStartSideSkillEffectTime, &IngameFightUI::SkillEffectSide,
       &IngameFightUI::SkillEffectSideTxt},
      {&IngameFightUI::bDownSkillEffect, &IngameFightUI::fDownSkillEffectTime,
       &IngameFightUI::fStartDownSkillEffectTime, &IngameFightUI::SkillEffectDown,
       &IngameFightUI::SkillEffectDownTxt},
  };
  const float now = Now();
  for (const Banner& b : kBanners) {
    // A banner started at 10 for 2 seconds still shows at 12 and goes at the first check after
    // that. Clearing the flag makes the hiding happen once per start.
    if (!(this->*b.shown) || !(now > this->*b.start + this->*b.length)) continue;
    this->*b.shown = false;
    Show((this->*b.effect).get(), false);
    Show((this->*b.text).get(), false);
  }
}

void IngameFightUI::ShowUpSkillTouchUI(bool show) {
  // The label is shared with the down and side hints, so hiding this one hides it for them too.
  if (GameObject* hints = SkillTouchUI.get()) {
    Show(hints->Child("ArrowUp"), show);
    Show(hints->Child("Label"), show);
  }
}

void IngameFightUI::ShowDownSkillTouchUI(bool show) {
  if (GameObject* hints = SkillTouchUI.get()) {
    Show(hints->Child("ArrowDown"), show);
    Show(hints->Child("Label"), show);
  }
}

void IngameFightUI::ShowLeftRightSkillTouchUI(bool show, bool Left) {
  GameObject* hints = SkillTouchUI.get();
  if (!hints) return;
  // Showing one side does not hide the other arrow, so switching sides needs a hiding call first.
  if (show) {
    Show(hints->Child(Left ? "ArrowLeft" : "ArrowRight"), true);
  } else {
    Show(hints->Child("ArrowLeft"), false);
    Show(hints->Child("ArrowRight"), false);
  }
  Show(hints->Child("Label"), show);
}

// ---- the fish's mood ----

void IngameFightUI::ShowIcons(eFightingFishState shown) {
  // One comparison per icon leaves at most one shown; a state not listed here hides all five.
  Show(FishFeel_nomal.get(), shown == State::eFightingFishState_Normal);
  Show(FishFeel_angry.get(), shown == State::eFightingFishState_Crazy);
  Show(FishFeel_dead.get(), shown == State::eFightingFishState_Grogy);
  Show(FishFeel_heal.get(), shown == State::eFightingFishState_Hide);
  Show(FishFeel_rage.get(), shown == State::eFightingFishState_Rage);
}

// SetTensionUI passes m_StateVibIndex to CalculateVibTime, so the index stored here also affects
// when the band vibrations are armed.
void IngameFightUI::StateVibration(const char* index) {
  SharedObject2& so = Shared();
  so.m_StateVibIndex = index;
  so.m_StateVib = true;
  so.m_FishStateChange = true;
  so.m_StateVibTime = 0;
  Vibrate(index);
}

void IngameFightUI::SetFishPatternUI(eFightingFishState eState) {
  SharedObject2& so = Shared();
  if (so.m_IsTutorial) {
    SetFishPatternTutorial(eState);
    return;
  }
  switch (eState) {
    case State::eFightingFishState_Normal:
    case State::eFightingFishState_Grogy:
    case State::eFightingFishState_Hide:
      ShowIcons(eState);
      // Remembering the calmer states lets a return to Rage or Crazy count as new: Rage, Rage
      // vibrates once, but Rage, Normal, Rage twice.
      so.m_BeforFishState = eState;
      break;
    case State::eFightingFishState_Rage:
    case State::eFightingFishState_Crazy:
      if (so.m_BeforFishState != eState) {
        StateVibration(eState == State::eFightingFishState_Rage ? "6" : "7");
        ShowIcons(eState);
        so.m_BeforFishState = eState;
      }
      // Runs on repeated reports too; ShowHelpOnce, not the change of state, limits the help.
      CheckTypeHelp();
      break;
    default:
      break;
  }
}

void IngameFightUI::CheckTypeHelp() {
  SharedObject2& so = Shared();
  const GameDataObject& data = *GameDataObject::GetInstance();
  const float atk = StatNumber(CCharacterStatusInfo::Total.Atk);
  // With attack above 0 this equals basic growth times strength over attack: 10 with strength 300
  // and attack 200 gives 10 * (0.5 + 1) = 15. That raw value is stored; the clamping changes only
  // the local copy, so an upper factor of 1.2 makes it 12.
  float growth = so.m_BasicTensionGrow * (SafeDivide(so.m_CurFishStrength - atk, atk) + 1.0f);
  so.m_FinalTensionGrowValue = growth;
  if (growth >= so.m_BasicTensionGrow * data.m_TensionMaxValue)
    growth = so.m_BasicTensionGrow * data.m_TensionMaxValue;
  if (growth <= so.m_BasicTensionGrow * data.m_TensionMinValue)
    growth = so.m_BasicTensionGrow * data.m_TensionMinValue;

  const int fishIndex = engine::TryParseInt32(engine::TextOrEmpty(so.curFishID)).value_or(-1);
  const auto info = XmlDatabase::GetInstance()->GetFishInfo(fishIndex);
  const std::string type = info ? info->m_FishType.value_or("") : "";
  const float angle = type == "2" || type == "3" ? static_cast<float>(data.m_MaxAngle1)
                      : type == "4"              ? static_cast<float>(data.m_MaxAngle2)
                                                 : 0.0f;
  const float resist = StatNumber(CCharacterStatusInfo::Total.m_TensionResist);
  // Growth 12, resist 20 and angle 90 give 12 / 360 * 0.8 * 90 = 2.4, so help can appear at a
  // maximum tension of 2.4 or less. Types other than "2" to "4" have angle 0 and so a limit of 0.
  if (so.m_CurFishMaxTension > growth / 360.0f * (1.0f - resist / 100.0f) * angle || so.ShowHelpOnce ||
      so.ShowFishHelpTxt)
    return;

  GameObject* effects = GameObject::Find("PanelEffect");
  GameObject* panel = effects ? effects->Child("Panel_Fish_Type_Text") : nullptr;
  // The list names run one behind the type text: type "2" reads Type1FishInfolist.
  const std::vector<FishTypeHelpInfo>* lines = type == "2"   ? &FishTypeHelp::Type1FishInfolist
                                               : type == "3" ? &FishTypeHelp::Type2FishInfolist
                                               : type == "4" ? &FishTypeHelp::Type3FishInfolist
                                                             : nullptr;
  if (lines && lines->empty()) {
    if (!helpMissingLogged_) {
      helpMissingLogged_ = true;
      engine::Log::Warning("fight: no help line for fish type \"" + type + "\"; none is shown");
    }
  } else if (lines) {
    Show(panel, true);
    const auto& line =
        (*lines)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines->size())))];
    SetLabel(panel ? panel->Child("Label_Fish_Type_Text") : nullptr, engine::TextOrEmpty(line.txt));
  }
  so.ShowFishHelpTime = Now();
  so.ShowFishHelpTxt = true;
  so.ShowHelpOnce = true;
  // With nothing to show, the panel is hidden and ShowFishHelpTxt taken back, but ShowHelpOnce
  // stays set, so the lookup for a line is not repeated.
  if (type == "1" || !lines || lines->empty()) {
    Show(panel, false);
    so.ShowFishHelpTxt = false;
  }
}

// Only the named child is switched on; popup_fish itself is left as it is. A missing popup does
// not keep the two flags from being set.
void IngameFightUI::TutorialTip(const std::string& text, const char* popup) {
  SharedObject2& so = Shared();
  Subsystems::Get<ITutorial>().OpenTutorial(text);
  GameObject* tutorial = GameObject::Find("Tutorial");
  GameObject* fishPopup = tutorial ? tutorial->Child("Camera/Anchor/popup_fish") : nullptr;
  Show(fishPopup ? fishPopup->Child(popup) : nullptr, true);
  so.m_StopIngame = true;
  so.m_TutorialReel = false;
}

// Tips open only in step "2", while icons follow in other steps too. Crazy has no case of its own
// and leaves the icons unchanged.
void IngameFightUI::SetFishPatternTutorial(eFightingFishState eState) {
  SharedObject2& so = Shared();
  GameObject* boxObject = GameObject::Find("Tutorial_TextBox");
  GameObject* box = boxObject ? boxObject->Child("Camera") : nullptr;
  GameObject* tutorial = GameObject::Find("Tutorial");
  GameObject* fishPopup = tutorial ? tutorial->Child("Camera/Anchor/popup_fish") : nullptr;
  const bool stepTwo = so.g_TutorialNum == "2";
  if (stepTwo && m_FishTypeTutorialFlage) {
    TutorialTip("34", "Panel_rage1");
    m_FishTypeTutorialFlage = false;
  }
  switch (eState) {
    case State::eFightingFishState_Normal:
      ShowIcons(eState);
      Show(fishPopup ? fishPopup->Child("fish_state3") : nullptr, false);
      break;
    case State::eFightingFishState_Grogy:
      ShowIcons(eState);
      break;
    case State::eFightingFishState_Rage:
      // Handled once per visit whatever the step; tip "10" comes only if that first Rage falls in
      // step "2".
      if (!m_FishStateRage) break;
      StateVibration("6");
      ShowIcons(eState);
      so.m_BeforFishState = eState;
      if (stepTwo) {
        TutorialTip("10", "fish_state1");
      }
      m_FishStateRage = false;
      break;
    case State::eFightingFishState_Hide:
      if (!m_FishStateHide) break;
      ShowIcons(eState);
      if (stepTwo) {
        Subsystems::Get<ITutorial>().OpenTutorial("11");
        Show(fishPopup ? fishPopup->Child("fish_state2") : nullptr, true);
        so.m_StopIngame = true;
        so.m_TutorialReel = false;
      }
      m_FishStateHide = false;
      break;
    default:
      break;
  }
  // Read after any tip has been opened, so the mask follows the box camera's state at the end of
  // the call; without a box it gets false.
  GlobalFunc::MaskOnOff(box && box->activeSelf());
}
