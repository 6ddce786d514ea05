/*
 * Drives the player character's model by animation index, with timing done by polling in Update.
 * Awake picks the model and registers its clips, and PlayAnimation then fades to a clip and arms
 * up to three timers: the follow-on, the ground-bait throw and the idle timer. Update compares
 * each timer with the current time and calls PlayAnimation again, so chains run without outside
 * help. SharedObject2 supplies the gender and the flags that hold back or redirect a step.
 */
#include "character/animation/cCharacterAnimation.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "character/animation/CastingPanel.h"
#include "character/animation/CharacterClips.h"
#include "character/model/cCharacter.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

using engine::GameObject;

namespace {

// Both times are seconds from the start of the throw (index 7), independent of the length of the
// character's clip.
constexpr float kGbaitEffectLength = 4.483f;
constexpr float kGbaitSoundAt = 2.6f;
constexpr unsigned kGbaitSound = 14;

// The grade of the light on the water that each ground bait leaves.
const std::unordered_map<std::string_view, int>& GbaitLightGrades() {
  static const std::unordered_map<std::string_view, int> table = {
      {"A2020_3_Gbait_1", 1}, {"A2030_3_Gbait_2", 2}, {"A2040_3_Gbait_3", 3}, {"A2050_3_Gbait_4", 4},
      {"A2060_3_Gbait_5", 5}, {"A2061_3_Gbait_5", 5}, {"A2062_3_Gbait_5", 5}, {"A7001_3_Gbait_1", 5},
  };
  return table;
}

// These indices cut to the new clip with a fade of 0.
bool SwitchesAtOnce(int index) {
  static constexpr std::array<int, 9> kAtOnce = {1, 2, 3, 4, 5, 7, 15, 26, 27};
  return std::find(kAtOnce.begin(), kAtOnce.end(), index) != kAtOnce.end();
}

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace

void cCharacterAnimation::Awake() {
  const std::string& gender = SharedObject2::GetInstance()->CharacterGender;
  bool female = gender == "F";
  if (gender != "M" && gender != "F") {
    // Neither value: the character record's flag decides.
    const auto& character = GameDataObject::GetInstance()->m_MyCharacter;
    // Without a character record the male clips are used.
    female = character && !character->GetGender();
  }
  const auto& character = GameDataObject::GetInstance()->m_MyCharacter;
  GameObject* model = character ? character->GetCharacterObject() : nullptr;
  // With no character model yet, the component's own object carries the player.
  if (!model) model = gameObject();
  auto* player = model->GetComponent<engine::Animation>();
  if (!player) {
    engine::Log::Warning("cCharacterAnimation: \"" + model->name() +
                         "\" has no animation player; one is added");
    player = model->AddComponent<engine::Animation>();
    player->playAutomatically = false;
  }
  characterAnimation = player;

  CharacterClips::Register(*player, female);
}

// The panel is looked up once; if it is absent now, ShowBuffIcon only logs a warning later.
void cCharacterAnimation::Start() { m_CastingAfterEffect = CastingPanel::Find(); }

float cCharacterAnimation::LengthOf(const std::string& aniname) const {
  engine::Animation* player = characterAnimation.get();
  engine::AnimationState* state = player ? player->GetState(aniname) : nullptr;
  // A missing player or clip counts as length 0, which makes follow-ons due on the next Update.
  return state ? state->length() : 0.0f;
}

void cCharacterAnimation::PlayAnimation(int iAniIndex) {
  SharedObject2* so = SharedObject2::GetInstance();
  // Index 9 shows the cast's result here only when no ground bait is in use. This comes before the
  // record check, so the panel is filled even if index 9 has no record.
  if (iAniIndex == 9 && !so->g_UseGBait) ShowBuffIcon();
  const auto record = XmlDatabase::GetInstance()->GetAnimationInfo(iAniIndex);
  if (!record) return;
  m_iPlayIndex = iAniIndex;
  const std::string& name = engine::TextOrEmpty(record->m_sAnimationName[so->CharacterGender == "F" ? 1 : 0]);

  // With the default values the fade is 1.1 for index 28, 0 for the indices of SwitchesAtOnce and
  // 0.5 for the rest.
  float fade = Edit_flag_blend_many_value;
  if (SwitchesAtOnce(iAniIndex)) fade = 0;
  if (iAniIndex == 28) fade = Edit_flag_blend_small_value;
  if (engine::Animation* player = characterAnimation.get()) player->CrossFade(name, fade);

  NextAnimationCheck(iAniIndex, name);
  GbaitAnimationCheck(iAniIndex, name);
  bIdleStart = iAniIndex == 0;
  if (bIdleStart) fIdlestartTime = engine::Time::time();
}

void cCharacterAnimation::NextAnimationCheck(int iAniIndex, const std::string& aniname) {
  const float length = LengthOf(aniname);
  const std::string& gender = SharedObject2::GetInstance()->CharacterGender;
  // The voice needs an idle touch and a gender of exactly "M" or "F"; otherwise the clip plays
  // silently.
  auto voice = [&](int male, int female) {
    if (!Subsystems::Get<IFishingState>().IsCharacterIdleTouch()) return;
    if (gender == "M") Subsystems::Get<IFeedback>().PlayEffectSound(male);
    if (gender == "F") Subsystems::Get<IFeedback>().PlayEffectSound(female);
  };
  int next = -1;
  // The delay is the full clip unless a case shortens it: index 11 with a 3 s clip leads to 9
  // after 2.3 s.
  float delay = length;
  switch (iAniIndex) {
    case 1:
    case 2:
      next = 0;
      delay = length - 0.3f;
      break;
    case 3:
      next = 0;
      voice(51, 53);
      break;
    case 4:
      next = 0;
      voice(52, 54);
      break;
    case 5:
      next = 9;
      break;
    case 10:
      next = 6;
      break;
    case 11:
      next = 9;
      delay = length - 0.7f;
      break;
    case 29:
    case 30:
    case 31:
    case 32:
      // Read when the clip starts, so a change of BigTension during the clip does not alter the
      // follow-on.
      next = SharedObject2::GetInstance()->BigTension ? 19 : 12;
      break;
    default:
      return;  // a pending follow-on stays as it is
  }
  m_iNextIndex = next;
  m_tChangeAnimation = delay;
  m_tStartAniTime = engine::Time::time();
  m_bStartAnimation = true;
}

// Index 7 starts two overlapping spans: baitani lasts until the character's part ends,
// m_bGbaitAnimation until the effect ends. With a 4 s clip the sound comes at 2.6 s, the change to
// index 9 at 3.5 s and the end of the effect at 4.483 s.
void cCharacterAnimation::GbaitAnimationCheck(int iAniIndex, const std::string& aniname) {
  if (iAniIndex != 7) return;
  const float length = LengthOf(aniname);
  m_tGbaitChangeAnimation = kGbaitEffectLength;
  fGbaitCharacterAnimation = length - 0.5f;
  m_tStartGbaitAniTime = engine::Time::time();
  m_BaitSoundFlage = true;
  m_bGbaitAnimation = true;
  baitani = true;
  engine::Log::Debug("GbaitAnimationCheck: " + std::to_string(iAniIndex) + " " + aniname + " length " +
                     std::to_string(length) + " start " + std::to_string(m_tStartGbaitAniTime));
}

void cCharacterAnimation::Update() {
  SharedObject2* so = SharedObject2::GetInstance();
  const double now = engine::Time::time();
  if (m_bGbaitAnimation) {
    const double elapsed = now - m_tStartGbaitAniTime;
    if (baitani && elapsed >= fGbaitCharacterAnimation) {
      engine::Log::Debug("ground-bait throw ended");
      if (!so->bCatchfailWait) PlayAnimation(9);
      engine::Log::Debug("SelectItemIcon: " + so->SelectItemIcon);
      // A retry leaves before baitani is cleared, so the next Update runs this block again and,
      // with g_Retry now false, goes on to the light and the paddle.
      if (so->g_Retry) {
        so->g_Retry = false;
        engine::Log::Debug("g_Retry cleared");
        return;
      }
      IFishingSceneObjects& scene = Subsystems::Get<IFishingSceneObjects>();
      auto light = GbaitLightGrades().find(so->g_GBaitEffectID);
      // An effect id that is not in the table switches no light on.
      if (light != GbaitLightGrades().end()) Show(scene.GroundBaitLight(light->second), true);
      if (so->CharacterGender == "M") Show(scene.Paddle(false), false);
      if (so->CharacterGender == "F") Show(scene.Paddle(true), false);
      baitani = false;
    }
    if (elapsed >= kGbaitSoundAt && m_BaitSoundFlage) {
      if (SoundScript* sound = SoundScript::Find()) sound->ManagedPlaySound(kGbaitSound, false);
      m_BaitSoundFlage = false;
    }
    // This ends the whole throw, including the hand-over above. The hand-over is due at the clip
    // length minus 0.5 s, so a clip much longer than 4.983 s would never reach it.
    if (elapsed >= m_tGbaitChangeAnimation) {
      Show(Subsystems::Get<IFishingSceneObjects>().GroundBaitEffect(), false);
      if (GameObject* floatObject = GameObject::FindWithTag("Float")) {
        Subsystems::Get<IFloats>().ResetWaitTime(*floatObject);
      }
      m_bGbaitAnimation = false;
    }
  }
  if (m_bStartAnimation && now - m_tStartAniTime >= m_tChangeAnimation) {
    // Cleared before PlayAnimation, which may arm the next follow-on. A follow-on that is held
    // back below is dropped, not tried again later.
    m_bStartAnimation = false;
    if (m_iNextIndex == 9) {
      if (!so->bCatchfailWait) PlayAnimation(9);
    } else if (!Subsystems::Get<IFishingState>().IsStartLanding()) {
      PlayAnimation(m_iNextIndex);
    }
  }
  // Variants 1, 2 and 3 lead back to index 0, which starts the ten seconds afresh.
  if (bIdleStart && now - fIdlestartTime > 10.0) {
    bIdleStart = false;
    PlayAnimation(engine::Random::Range(1, 3));
  }
}

void cCharacterAnimation::ShowBuffIcon() {
  if (GameObject* panel = m_CastingAfterEffect.get()) {
    // Uses this component's own positions, not CastingPanel::kRowPositions; the defaults of both
    // are equal, so a change to one has to be repeated in the other.
    CastingPanel::Fill(*panel, {m_EffectPos1, m_EffectPos2, m_EffectPos3});
  } else {
    engine::Log::Warning("cCharacterAnimation: no casting result panel; flags kept");
  }
}
