/*
 * Drives the hooked fish frame by frame: it chooses the fish's state, swims it sideways and draws
 * it in while a jerk runs. Attach has to come before Reset, because Reset draws the length of the
 * first state from the pattern Attach loads; Update takes over from there. Two clocks run side by
 * side, one for the state, kept as absolute times, and one for the swimming pattern, kept as
 * summed frame time. Results go out through the object's position, FightHud and the rage gauge,
 * while the remaining strength that stops everything is read from the fish in GameDataObject.
 */
#include "fishing/fight/fish/cFightingFish.h"

#include <string>

#include "character/model/cCharacter.h"
#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/util/SafeDivide.h"
#include "data/fish/FishMovePatten.h"
#include "data/fishing/tuning/RageTable.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/FightHud.h"
#include "fishing/fight/rage/RageSystem.h"
#include "platform/NetNumber.h"
#include "platform/Random.h"
#include "platform/Time.h"

using engine::GameObject;
using engine::Random;
using S = eFightingFishState;

namespace {

constexpr float kPullTime = 1;
// The sideways room grows with the fish's z: 9 units to either side at z = 48.8, and 4.5 at z =
// 24.4.
constexpr float kSideLimitPerDepth = 9 / 48.8f;

float Now() { return static_cast<float>(engine::Time::time()); }

cFishBase* FishBeingFought() { return GameDataObject::GetInstance()->m_Fish.get(); }

// Returns a reference, so the static empty value gives it something lasting to refer to when there
// is no fish record.
const engine::OptText& HookedFishType() {
  static const engine::OptText none;
  const auto& info = SharedObject2::GetInstance()->m_FishInfo;
  return info ? info->m_FishType : none;
}

// Absent or empty text counts as 0 without a word; text that does not parse is also 0 but is
// warned about, with the row named in the message.
int Whole(const engine::OptString& text, std::string_view what) {
  if (!text || text->empty()) return 0;
  if (auto v = engine::TryParseInt32(*text)) return *v;
  kitui::WarnOnce("fight: movement row " + std::string(what) + " is not a whole number: \"" + *text +
                  "\"; read as 0");
  return 0;
}

}  // namespace

// The fish is passed in because this runs inside its constructor, by way of CreateFightingObject,
// when GameDataObject cannot yet be relied on to hold it.
void cFightingFish::Attach(cFishBase& fish) {
  const SharedObject2& shared = *SharedObject2::GetInstance();
  // Cleared first, so a missing record leaves an empty pattern and not the one from an earlier
  // Attach.
  m_stFishPattern = {};
  if (fish.m_FishInfo) {
    const int pattern = fish.m_FishInfo->m_iPattern;
    // Pattern numbers in the fish record start at 1 and the lookup starts at 0, so pattern 1 asks
    // for entry 0.
    if (const stFightingFishPattern* found = XmlDatabase::GetInstance()->GetXmlFishPattern(pattern - 1)) {
      m_stFishPattern = *found;
    } else {
      kitui::WarnOnce("fight: no \"Pattern\" record for pattern " + std::to_string(pattern) +
                      "; the fish fights with an all-zero pattern");
    }
    // The fight's own copy of the record takes the hooked fish's rarity; the table keeps its own.
    fish.m_FishInfo->m_iRarity = shared.curFishRarity;
  }
  // Looked up once per fight and kept as weak handles, so the users below test for null each time
  // they read one.
  m_RageTable = RageTable::Find();
  m_RageSystem = RageSystem::Find();
  GameObject* manager = GameObject::Find("SceneManager");
  m_FishMovePattenTable = manager ? manager->GetComponent<FishMovePatten>() : nullptr;
  // Without a record the member keeps its default of 100.
  if (shared.m_FishInfo) fTesion_Regi_Descend = shared.m_FishInfo->Tesion_Regi_Descend;
}

void cFightingFish::Reset() {
  const float now = Now();
  RollTurn(now);
  m_fStartPatternTime = now;
  // Despite its name this is a duration in seconds; Update adds it to m_fStartPatternTime to find
  // the end.
  m_fEndPatternTime = Random::Range(m_stFishPattern.m_fNormalMinTime, m_stFishPattern.m_fNormalMaxTime);
  m_eFishState = S::eFightingFishState_Normal;
  FightHud::SetFishPatternUI(m_eFishState);
  SharedObject2::GetInstance()->bFight = true;
}

void cFightingFish::Update() {
  cFishBase* fish = FishBeingFought();
  if (!fish || fish->m_FightingFishInfo.m_fRemainStrength <= 0) return;
  const float now = Now();
  // A jerk takes the whole frame. The swimming timer stands still meanwhile because it sums frame
  // time, but the state clock runs on, so a state that expires during the pull is re-rolled on the
  // first ordinary frame after it.
  if (bDistanceSkill) {
    PullStep(*fish, now);
    return;
  }
  if (bSkillActivity && startskilleffecttime + skilleffecttime < now) bSkillActivity = false;
  // The flag starts out true, so the first frame rolls a pattern. TimeChecker raises it again
  // below, which means the new roll happens one frame later.
  if (m_FishPattenStart) {
    SetFishPatten();
    m_FishPattenStart = false;
  }
  TimeChecker();
  FightingFishMove();
  // Nothing further down leaves Grogy, so the state stays until something outside sets it, such as
  // SetFightingFishState. The swimming step above has already run by then.
  if (m_eFishState == S::eFightingFishState_Grogy) return;
  const float health = FightHud::GetCurFishHelth();
  if (SharedObject2::GetInstance()->m_IsTutorial) {
    TutorialState(health);
  } else if (now > m_fStartPatternTime + m_fEndPatternTime) {
    RollState(now);
  }
  FightHud::SetFishPatternUI(m_eFishState);
}

void cFightingFish::PullStep(cFishBase& fish, float now) {
  if (now > startskilleffecttime + skilleffecttime) {
    bDistanceSkill = false;
    return;
  }
  const cCharacter* character = GameDataObject::GetInstance()->m_MyCharacter.get();
  const GameObject* model = character ? character->GetCharacterObject() : nullptr;
  if (!model) {
    kitui::WarnOnce("fight: no character model; the jerk does not pull the fish");
    return;
  }
  const engine::Vector3 towardsFish = (fish.GetFightingFishPos() - model->position()).Normalized();
  // Goes from 0 to 1 over the pull. Moving by its growth since the last frame makes the steps add
  // up: with an offset of 2 units, going from 0.25 to 0.5 moves the fish 0.5 units.
  const float ratio = SafeDivide(now - startskilleffecttime, skilleffecttime);
  fish.SubFighingFishPos(towardsFish * -1 * (ratio - prevMoveRatio) * OffsetDistance);
  prevMoveRatio = ratio;
}

// The order of the tests matters, since the Rage band lies inside "above 0.6". Health 0.7 gives
// Rage, 0.61 and 0.9 give Normal, 0.5 gives Normal with the skill tip, and 0 gives Grogy.
void cFightingFish::TutorialState(float health) {
  if (health >= 0.63f && health <= 0.8f) {
    m_eFishState = S::eFightingFishState_Rage;
  } else if (health > 0.6f) {
    m_eFishState = S::eFightingFishState_Normal;
  } else if (health <= 0) {
    m_eFishState = S::eFightingFishState_Grogy;
  } else {
    m_eFishState = S::eFightingFishState_Normal;
    SkillTutorialTip();
  }
}

// Called on every tutorial frame in the low band, so m_SkillTutorial keeps the tutorial from being
// opened again, while the mask keeps following the text box camera.
void cFightingFish::SkillTutorialTip() {
  SharedObject2& shared = *SharedObject2::GetInstance();
  GameObject* textBox = GameObject::Find("Tutorial_TextBox");
  GameObject* textCamera = textBox ? textBox->Child("Camera") : nullptr;
  if (m_SkillTutorial && shared.g_TutorialNum == "2") {
    Subsystems::Get<ITutorial>().OpenTutorial("12");
    m_SkillTutorial = false;
    shared.m_StopIngame = true;
    shared.m_TutorialReel = false;
  }
  GlobalFunc::MaskOnOff(textCamera && textCamera->activeInHierarchy());
}

// The four weights are stacked into bands from 0 upwards. With weights 50, 20, 20 and 10 the tops
// are 50, 70, 90 and 100, so a roll of 75 gives Crazy; a roll equal to a top belongs to the lower
// band.
void cFightingFish::RollState(float now) {
  SetFishStateByRageGege();
  // Restarted before the bands are tried, so a roll above the last top keeps the old state for
  // another spell of the same length.
  m_fStartPatternTime = now;
  const float roll = Random::Range(0.0f, 100.0f);
  const stFightingFishPattern& p = m_stFishPattern;
  const float normalTop = m_NormalPattenValue;
  const float rageTop = normalTop + m_RagePattenValue;
  const float crazyTop = rageTop + m_CrazyPattenValue;
  const float hideTop = crazyTop + m_HidePattenValue;
  const char* rageEvent = nullptr;
  if (roll >= 0 && roll <= normalTop) {
    m_eFishState = S::eFightingFishState_Normal;
    m_fEndPatternTime = Random::Range(p.m_fNormalMinTime, p.m_fNormalMaxTime);
  } else if (roll > normalTop && roll <= rageTop) {
    m_eFishState = S::eFightingFishState_Rage;
    m_fEndPatternTime = Random::Range(p.m_fRageMinTime, p.m_fRageMaxTime);
    rageEvent = "Fish_Changerage_Rage_Dec";
  } else if (roll > rageTop && roll <= crazyTop) {
    m_eFishState = S::eFightingFishState_Crazy;
    m_fEndPatternTime = Random::Range(p.m_fCrazyMinTime, p.m_fCrazyMaxTime);
    rageEvent = "Fish_Changecrazy_Rage_Dec";
  } else if (roll > crazyTop && roll <= hideTop) {
    m_eFishState = S::eFightingFishState_Hide;
    m_fEndPatternTime = Random::Range(p.m_fHideMinTime, p.m_fHideMaxTime);
    rageEvent = "Fish_ChangeSbg_Rage_Dec";
  }
  // Normal sets no event, so the gauge hears about the other three states alone, even when the
  // roll repeats the current one.
  if (!rageEvent) return;
  if (RageSystem* rage = m_RageSystem.get()) {
    rage->RageGageMinus(rageEvent, 0);
  } else {
    kitui::WarnOnce("fight: no rage gauge on \"Ingame\"; the state change is not reported to it");
  }
}

void cFightingFish::StartSkillEffectDistance(float dis) {
  bDistanceSkill = true;
  skilleffecttime = kPullTime;
  startskilleffecttime = Now();
  // Must go back to 0, or the first step of a second jerk would subtract the last ratio of the
  // previous one and push the fish away.
  prevMoveRatio = 0;
  // Turns metres of line into scene units: 10 metres at a distance value of 5 gives 2 units.
  OffsetDistance = SafeDivide(dis, GameDataObject::GetInstance()->m_fDistanceValue);
}

void cFightingFish::SetSkillEffectTime(float time) {
  skilleffecttime = time;
  bSkillActivity = true;
  startskilleffecttime = Now();
}

float cFightingFish::GetFightingFishTensionOffset() const {
  return m_eFishState == S::eFightingFishState_Crazy ? m_stFishPattern.m_fRageTensionFactor
                                                     : m_stFishPattern.m_fNormalTensionFactor;
}

// Row values are fractions and the pattern's are percentages, hence the factor of 100: 0.1 takes
// 10 points off Normal or adds 10 to another state. A missing gauge is read as 0.
void cFightingFish::SetFishStateByRageGege() {
  const RageSystem* rage = m_RageSystem.get();
  const RageTable* table = m_RageTable.get();
  const RageTableData row =
      table ? table->GetRageDataByRageGage(rage ? rage->GetRageGageSlider() : 0) : RageTableData{};
  m_NormalPattenValue = m_stFishPattern.m_fNormalPercent - 100 * row.m_FishTypeNormalValue;
  m_RagePattenValue = m_stFishPattern.m_fRagePercent + 100 * row.m_FishTypeRageValue;
  m_CrazyPattenValue = m_stFishPattern.m_fCrazyPercent + 100 * row.m_FishTypeCrazyValue;
  m_HidePattenValue = m_stFishPattern.m_fHidePercent + 100 * row.m_FishTypeHideValue;
}

void cFightingFish::SetFishPatten() {
  // One roll serves every decision below, so the percentages are compared with the same number.
  const int r = Random::Range(0, 100);
  const FishMovePattenData row = FishMovePatten::GetFishMovePattenValueByType(HookedFishType().value_or(""));
  const int moveMin = Whole(row.m_FishMoveMin, "m_FishMoveMin");
  const int moveMax = Whole(row.m_FishMoveMax, "m_FishMoveMax");
  // Equal bounds are used as they are, without asking for a random number from an empty range.
  m_FishPattenTime = static_cast<float>(moveMin == moveMax ? moveMin : Random::Range(moveMin, moveMax));
  if (r <= Whole(row.m_FishStayPer, "m_FishStayPer")) {
    m_FishStayFlage = true;
    m_FishMoveLeft = false;
  } else if (m_FishStayFlage) {
    m_FishStayFlage = false;
    m_FishMoveLeft = r <= 50;
  } else if (r <= Whole(row.m_ReversMovePer, "m_ReversMovePer")) {
    m_FishMoveLeft = !m_FishMoveLeft;
  }
}

void cFightingFish::FightingFishMove() {
  if (m_FishStayFlage) return;
  cFishBase* fish = FishBeingFought();
  if (!fish) return;
  const float speed = 2 * fish->GetFishTypeData(HookedFishType()).m_FishMoveMent;
  engine::Vector3 pos = gameObject()->position();
  const float limit = pos.z * kSideLimitPerDepth;
  const float step = speed * engine::Time::deltaTime();
  bool atEdge = false;
  if (m_FishMoveLeft) {
    pos.x -= step;
    if (pos.x <= -limit) {
      pos.x = -limit;
      atEdge = true;
    }
  } else {
    pos.x += step;
    if (pos.x >= limit) {
      pos.x = limit;
      atEdge = true;
    }
  }
  gameObject()->SetPosition(pos);
  // The new roll may keep the direction; the next frame then meets the edge and rolls again, until
  // the fish turns or pauses.
  if (atEdge) SetFishPatten();
}

void cFightingFish::TimeChecker() {
  m_FishPattenTimer += engine::Time::deltaTime();
  // A pattern time of 0, as from a row without usable bounds, passes this test on each call and so
  // brings a new roll every ordinary frame.
  if (m_FishPattenTime <= m_FishPattenTimer) {
    m_FishPattenTimer = 0;
    m_FishPattenStart = true;
  }
}

void cFightingFish::ResetTurn() {
  m_bDir = !m_bDir;
  m_fAccumTime = 0;
  m_fStartTurn = Now();
  m_fTurnTime = Random::Range(2.0f, 4.0f);
}

void cFightingFish::RollTurn(float now) {
  m_bDir = Random::Range(0, 2) == 1;
  m_fTurnTime = Random::Range(2.0f, 4.0f);
  m_fStartTurn = now;
}
