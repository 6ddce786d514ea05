/*
 * Creates the hooked fish's fighting object and works out the figures the fight reads: starting
 * strength, then pull, movement and recovery for the current state. CreateFightingObject copies
 * the fish record, fills the strength, and then builds the scene object and starts its
 * cFightingFish. The figures combine the catch's values in SharedObject2 with increases from the
 * global table and the character's stats, the last two parsed from text. The fighting object can
 * be gone while the fish lives on, so the accessors at the end answer with None, 0 or the origin
 * in that case.
 */
#include "fishing/fight/fish/cFishBase.h"

#include <algorithm>
#include <array>

#include "app/assets/cFileClass.h"
#include "character/model/cCharacter.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/ui/Widgets.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/util/SafeDivide.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFishAnimation.h"
#include "fishing/fight/hud/FightHud.h"
#include "fishing/session/float/cFloat.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::GameObject;
using engine::OptString;

namespace {

constexpr int kMaxStartAttack = 15;
constexpr unsigned kFightLoopSound = 3;
constexpr unsigned kRareFightLoopSound = 42;
constexpr int kRareFrom = 4;

// The global-table increases of each fish type in Rage and Crazy: strength, movement, life
// recovery and hold movement. Held as strings so a lookup in the fight frame builds none.
struct TypeKeys {
  const char* type;
  eFightingFishState state;
  std::string strength, movement, recovery, holdMovement;
};

// Joins the parts into table keys: "Normal" with "Rage" gives "Normal_Fish_Rage_Str_Inc" and its
// three siblings. The names have to match the global table's keys letter for letter.
TypeKeys Keys(const char* type, const char* name, eFightingFishState state, const char* stateName) {
  const std::string stem = std::string(name) + "_Fish_" + stateName + "_";
  return {type,
          state,
          stem + "Str_Inc",
          stem + "Movement_Inc",
          stem + "Liferecovery_Inc",
          stem + "HoldMovement_Inc"};
}

// Built on the first call and kept, so a lookup is a walk over eight ready rows. Hide and Grogy
// have no rows, which GetFishTypeData relies on to return zeros for them.
const std::array<TypeKeys, 8>& KeyTable() {
  using S = eFightingFishState;
  static const std::array<TypeKeys, 8> table = {
      Keys("1", "Normal", S::eFightingFishState_Rage, "Rage"),
      Keys("2", "Healthy", S::eFightingFishState_Rage, "Rage"),
      Keys("3", "Speedy", S::eFightingFishState_Rage, "Rage"),
      Keys("4", "Weighty", S::eFightingFishState_Rage, "Rage"),
      Keys("1", "Normal", S::eFightingFishState_Crazy, "Crazy"),
      Keys("2", "Healthy", S::eFightingFishState_Crazy, "Crazy"),
      Keys("3", "Speedy", S::eFightingFishState_Crazy, "Crazy"),
      Keys("4", "Weighty", S::eFightingFishState_Crazy, "Crazy"),
  };
  return table;
}

// The hide-recovery increase by fish type; type "4" is named as the other three are.
const std::string* HideRecoveryKey(std::string_view type) {
  // Static, so the pointer returned into it stays valid after the call.
  static const std::array<std::pair<const char*, std::string>, 4> keys = {{
      {"1", "Normal_Fish_Sbg_Sbgrecovery_Inc"},
      {"2", "Healthy_Fish_Sbg_Sbgrecovery_Inc"},
      {"3", "Speedy_Fish_Sbg_Sbgrecovery_Inc"},
      {"4", "Weighty_Fish_Sbg_Sbgrecovery_Inc"},
  }};
  for (const auto& [t, key] : keys)
    if (type == t) return &key;
  return nullptr;
}

bool IsKnownType(std::string_view type) { return type == "1" || type == "2" || type == "3" || type == "4"; }

// A decimal text as a float; absent reads as 0, text that is no number is logged once and reads 0.
float NumberOf(std::string_view text, std::string_view what) {
  if (text.empty()) return 0;
  if (auto v = engine::TryParseFloat(text)) return *v;
  kitui::WarnOnce(std::string("fight: ") + std::string(what) + " is not a number: \"" + std::string(text) +
                  "\"; read as 0");
  return 0;
}
// Two overloads, because the stats and table values come as two different optional text types; an
// empty optional reads as 0 in both.
float Number(const OptString& text, std::string_view what) { return text ? NumberOf(*text, what) : 0; }
float Number(const engine::OptText& text, std::string_view what) { return text ? NumberOf(*text, what) : 0; }

// A value that is absent or unreadable counts as 0, so a factor of the form 1 + value leaves the
// base figure as it was.
float GlobalValue(const std::string& key) { return Number(GlobalTable::GetFishStateValueByType(key), key); }

const SStatusInfo& Stats() { return CCharacterStatusInfo::Total; }

}  // namespace

cFishBase::cFishBase() {
  if (GameObject* manager = GameObject::Find("SceneManager"))
    m_GlobalTable = manager->GetComponent<GlobalTable>();
}

void cFishBase::CreateFightingObject() {
  // Starts the division log afresh for the new fight.
  ResetSafeDivideLog();
  const auto record = XmlDatabase::GetInstance()->GetFishInfo(GameDataObject::GetInstance()->m_iFightFish);
  m_FishInfo = record ? std::make_shared<cFishInfo>(*record) : nullptr;
  // Done before the template is loaded, so the strength is filled in even if no fighting object
  // can be made.
  SetFightingFishInfo();
  GameObject* fighting = cFileClass::GetInstance().LoadPrefabData(kFightingTemplate);
  m_FightingObject = fighting;
  if (!fighting) {
    engine::Log::Warning("fight: no template \"" + std::string(kFightingTemplate) +
                         "\"; the fish has no fighting object");
    return;
  }
  // The fish is hooked where the cast float lies; the round destroys that float right after.
  const cCharacter* character = GameDataObject::GetInstance()->m_MyCharacter.get();
  // Read now, while the float still exists; a missing character, float or float object ends in the
  // same fallback to the template's own place.
  const std::shared_ptr<cFloat> cast = character ? character->GetCharacterItem().m_Float : nullptr;
  if (engine::GameObject* floatObject = cast ? cast->GetFloatObject() : nullptr)
    fighting->transform.SetLocalPosition(floatObject->transform.localPosition());
  else
    kitui::WarnOnce("fight: no cast float; the fighting fish starts at the template's place");
  FightHud::UpdateFishUI(fighting->position());
  cFightingFish* behaviour = fighting->AddComponent<cFightingFish>();
  behaviour->Attach(*this);
  // GetFishTypeData finds the object by this name, so without it the state would read as None and
  // the figures as zero.
  fighting->SetName(kFightingName);
  behaviour->Reset();
}

void cFishBase::SetFightingFishInfo() {
  SharedObject2& shared = *SharedObject2::GetInstance();
  m_FightingFishInfo.m_iRate = shared.curFishGrade;
  if (!m_FishInfo) {
    engine::Log::Warning("fight: no fish record " +
                         std::to_string(GameDataObject::GetInstance()->m_iFightFish) +
                         "; the fish has no strength");
    return;
  }
  if (SoundScript* loops = SoundScript::Find()) {
    // Rarity 3 and below gets the ordinary loop, 4 and above the rare one. This reads the rarity
    // of the table record; Attach replaces it with the catch's own later.
    loops->ManagedPlaySound(m_FishInfo->m_iRarity < kRareFrom ? kFightLoopSound : kRareFightLoopSound, true);
  } else {
    kitui::WarnOnce("fight: no \"LoopSoundManager\"; the fight's loop sound is not played");
  }
  m_FightingFishInfo.m_fWeight = shared.curFishWeight;
  // A non-positive maximum HP falls back to the current HP before either strength is taken, so
  // the health gauge never has a zero denominator while the fish still has life.
  if (shared.curFishMaxHP <= 0) shared.curFishMaxHP = shared.curFisHp;
  // Any text but "-1" in m_RaidLife makes the raid fish's full life the full strength.
  m_FightingFishInfo.m_fStrength =
      shared.m_RaidLife != "-1" ? shared.m_RaidFishFullLife : shared.curFishMaxHP;
  // Limits the head start to 15 percent: with a maximum of 200 HP, a value of 25 becomes 15 and
  // the fish starts with 170.
  m_iStartAttack = std::clamp(m_iStartAttack, 0, kMaxStartAttack);
  m_FightingFishInfo.m_fRemainStrength =
      shared.curFishMaxHP - shared.curFishMaxHP * static_cast<float>(m_iStartAttack) * 0.01f;
}

FishTypeData cFishBase::GetFishTypeData(const engine::OptText& fishType) {
  GameObject* fighting = GameObject::Find(kFightingName);
  cFightingFish* behaviour = fighting ? fighting->GetComponent<cFightingFish>() : nullptr;
  const eFightingFishState state =
      behaviour ? behaviour->GetFishState() : eFightingFishState::eFightingFishState_None;
  // Cleared on each call because it is also the answer when nothing matches: no type, an unknown
  // type or a state without a row.
  m_GabegeValue = {};
  if (!fishType) return m_GabegeValue;
  const std::string_view type = *fishType;
  // Normal needs no table increases, so it skips the key search. In Hide and Grogy the search
  // below finds nothing, which gives a movement of 0 and keeps the fish from swimming sideways.
  if (state == eFightingFishState::eFightingFishState_Normal)
    return IsKnownType(type) ? GetNormalFishTypeData() : m_GabegeValue;
  for (const TypeKeys& row : KeyTable())
    if (row.state == state && type == row.type)
      return GetFishTypeData(row.strength, row.movement, row.recovery, row.holdMovement);
  return m_GabegeValue;
}

// Applies one row of increases to the catch's base values and then takes off the character's
// resistances. Table values are fractions and stats are percentages, hence the division by 100 for
// the stats alone.
FishTypeData cFishBase::GetFishTypeData(const std::string& strengthValue, const std::string& moveMentValue,
                                        const std::string& recoveryLifeValue,
                                        const std::string& moveMentPerValue) {
  const SharedObject2& shared = *SharedObject2::GetInstance();
  const SStatusInfo& stats = Stats();
  const float atk = Number(stats.Atk, "Atk");
  const float jam = Number(stats.m_FishMoveJam, "m_FishMoveJam");
  const float recoveryResist = Number(stats.m_FishRecoveryResist, "m_FishRecoveryResist");
  const float holdResist = Number(stats.m_HoldMoveResist, "m_HoldMoveResist");
  FishTypeData data;
  data.m_FishStrength = shared.m_CurFishStrength * (1 + GlobalValue(strengthValue));
  // A base of 4 with an increase of 0.5 and a jam of 25 gives 4 * 1.5 * 0.75 = 4.5.
  data.m_FishMoveMent = shared.m_CurFishBasicMoveValue * (1 + GlobalValue(moveMentValue)) * (1 - jam / 100);
  // Here the table value is itself the share of HP regained and not an increase, so there is no 1
  // added: 1000 HP at 0.02 with a resistance of 50 gives 10.
  data.m_FishLifeRecovery = shared.curFisHp * GlobalValue(recoveryLifeValue) * (1 - recoveryResist / 100);
  // For a non-zero atk the bracket comes to strength divided by atk, so a stronger character holds
  // the fish stiller. Strength 60 against atk 120 gives a factor of 0.5.
  const float hold = data.m_FishMoveMent * GlobalValue(moveMentPerValue) *
                     (SafeDivide(data.m_FishStrength - atk, atk) + 1) * (1 - holdResist / 100);
  // Holding never lets the fish move more than it would unheld: movement 4.5, table value 0.8 and
  // a strength ratio of 3 give 10.8, which is cut to 4.5.
  data.m_FishMoveMentInHold = std::min(data.m_FishMoveMent, hold);
  return data;
}

FishTypeData cFishBase::GetNormalFishTypeData() {
  const SharedObject2& shared = *SharedObject2::GetInstance();
  const float jam = Number(Stats().m_FishMoveJam, "m_FishMoveJam");
  // Filled by position, so it depends on the field order in FishTypeData: strength, movement,
  // recovery, hold movement. The last two are 0 in Normal.
  return {shared.m_CurFishStrength, shared.m_CurFishBasicMoveValue * (1 - jam / 100), 0, 0};
}

FishTypeData cFishBase::GetNormalFishTypeData(eFightingFishState) { return GetNormalFishTypeData(); }

// The fish's own recovery share is raised by the increase for its type and lowered by the
// resistance: 1000 HP, 0.01, 0.5 and 20 give 1000 * 0.01 * 1.5 * 0.8 = 12. Without a record or a
// known type it is 0.
float cFishBase::GetFishHideRecoveryLife() {
  const SharedObject2& shared = *SharedObject2::GetInstance();
  if (!shared.m_FishInfo || !shared.m_FishInfo->m_FishType) return 0;
  const std::string* key = HideRecoveryKey(*shared.m_FishInfo->m_FishType);
  if (!key) return 0;
  const float recovery = Number(shared.m_FishInfo->m_FishSbgRecovery, "m_FishSbgRecovery");
  const float resist = Number(Stats().m_FishRecoveryResist, "m_FishRecoveryResist");
  return shared.curFisHp * recovery * (1 + GlobalValue(*key)) * (1 - resist / 100);
}

// Goes through the stored handle and not by name, so it reaches this fish's own object; null means
// the object or its component is gone.
cFightingFish* cFishBase::FightingComponent() const {
  GameObject* fighting = m_FightingObject.get();
  return fighting ? fighting->GetComponent<cFightingFish>() : nullptr;
}

eFightingFishState cFishBase::GetFightingFishState() const {
  const cFightingFish* behaviour = FightingComponent();
  return behaviour ? behaviour->GetFishState() : eFightingFishState::eFightingFishState_None;
}

// Writes the state alone. The running state's clock is not restarted, so the next roll still comes
// when the old state would have ended.
void cFishBase::SetFightingFishState(eFightingFishState state) {
  if (cFightingFish* behaviour = FightingComponent()) behaviour->m_eFishState = state;
}

float cFishBase::GetFightingFishTensionOffset() const {
  const cFightingFish* behaviour = FightingComponent();
  return behaviour ? behaviour->GetFightingFishTensionOffset() : 0;
}

float cFishBase::GetFightingFishHideValue() const {
  const cFightingFish* behaviour = FightingComponent();
  return behaviour ? behaviour->GetFightingFishHideValue() : 0;
}

engine::Vector3 cFishBase::GetFightingFishPos() const {
  const GameObject* fighting = m_FightingObject.get();
  return fighting ? fighting->position() : engine::Vector3{};
}

// The offset is added as given, so the caller supplies the direction, as PullStep does by turning
// its vector towards the character. The y part is dropped, which keeps the fish at its height.
void cFishBase::SubFighingFishPos(const engine::Vector3& offset) {
  if (GameObject* fighting = m_FightingObject.get()) fighting->Translate({offset.x, 0, offset.z});
}

void cFishBase::DestroyFightingFish() {
  if (GameObject* fighting = m_FightingObject.get()) engine::Destroy(fighting);
  // Cleared at once, so the accessors stop seeing the object straight away and a second call does
  // nothing.
  m_FightingObject = nullptr;
}

void cFishBase::SetLandingFish(GameObject& fish) {
  m_FishObject = &fish;
  cFishAnimation* animation = fish.GetComponent<cFishAnimation>();
  // Added only when the model has none, so landing the same model again does not stack two
  // players.
  if (!animation) animation = fish.AddComponent<cFishAnimation>();
  // The prefix of the clip names that cFishAnimation builds, so it must be set before
  // PlayAnimation is called.
  animation->m_fFishName = m_FishInfo ? engine::TextOrEmpty(m_FishInfo->m_sFileName) : std::string();
}
