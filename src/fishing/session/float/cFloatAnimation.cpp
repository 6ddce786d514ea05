/*
 * Runs one float model from its first clip to the bite and the end of the catch time. Awake copies
 * the timing settings and draws the wait. Reaching the swim clip starts that wait at once or, with
 * ground bait, when ResetWaitTime is called at the throw's end. Update then tests bite, time-out,
 * fake bite and clip chain in that order, and a step returning true ends the frame. The bite
 * stamps m_fSinkTime, from which GetCatchTime and the time-out both measure.
 */
#include "fishing/session/float/cFloatAnimation.h"

#include <cmath>
#include <string_view>

#include "character/basic/CharacterInfoEx.h"
#include "character/model/cCharacter.h"
#include "character/supply/useSelectInfo.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/tables/SettingTable.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/state/CheckFishingState.h"
#include "platform/Animation.h"
#include "platform/Models.h"
#include "platform/Random.h"
#include "platform/Time.h"

using engine::GameObject;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

GameObject* TutorialGuide(std::string_view guide) {
  GameObject* tutorial = GameObject::Find("Tutorial");
  return tutorial ? tutorial->Child(std::string("Camera/Anchor/") + std::string(guide)) : nullptr;
}
void ShowGuide(std::string_view guide, bool shown) {
  if (GameObject* obj = TutorialGuide(guide)) obj->SetActive(shown);
}

void PlayLoopOnce(unsigned sound) {
  if (SoundScript* loops = SoundScript::Find()) loops->ManagedPlaySound(sound, false);
}

void PlayCharacterAnimation(int index) {
  if (const auto& character = GameDataObject::GetInstance()->m_MyCharacter) character->PlayAnimation(index);
}

constexpr const char* kChumModels[] = {"A2020_3_Gbait_1", "A2030_3_Gbait_2", "A2040_3_Gbait_3",
                                       "A2050_3_Gbait_4", "A2060_3_Gbait_5"};

}  // namespace

float cFloatAnimation::Now() const { return static_cast<float>(engine::Time::time()); }

void cFloatAnimation::Awake() {
  const stCatchWaitTime& t = XmlDatabase::GetInstance()->m_XmlCatchWaitTime;
  m_fMinWaitingTime = t.m_fCatchWaitTime_min;
  m_fMaxWaitingTime = t.m_fCatchWaitTime_max;
  m_fMinFakeRandomTime = t.m_fCatchFake_min;
  m_fMaxFakeRandomTime = t.m_fCatchFake_max;
  m_fCatchTime = {t.m_fCatchDamage_1, t.m_fCatchDamage_2, t.m_fCatchDamage_3, t.m_fCatchDamage_4};
  m_fCatchMaxTime = t.m_fCatchMaxTime;
  // Drawn once per float, so a later wait of the same float reuses it. A draw of 5 puts the bite
  // in the first frame more than 5 seconds after the wait starts.
  m_fWaitingTime = engine::Random::Range(m_fMinWaitingTime, m_fMaxWaitingTime);
}

void cFloatAnimation::Start() {
  m_CharInfoEx = CharacterInfoEx::Find();
  GameObject* manager = GameObject::Find("SceneManager");
  const SettingTable* table = manager ? manager->GetComponent<SettingTable>() : nullptr;
  m_GuideLev = table ? static_cast<int>(std::lround(table->GetValueBySettingName("GuideLevel"))) : 0;
}

// Zero for a clip the model lacks, so the chain moves on at its next test instead of stalling.
float cFloatAnimation::ClipLength(const std::string& name) const {
  const auto* animation = gameObject()->GetComponent<engine::Animation>();
  const auto clip = animation ? animation->GetClip(name) : nullptr;
  return clip ? clip->length : 0.0f;
}

void cFloatAnimation::StartClip(const std::string& name) {
  m_tChangeAnimation = ClipLength(name);
  m_tStartAniTime = Now();
  m_bStartAnimation = true;
  if (auto* animation = gameObject()->GetComponent<engine::Animation>())
    if (animation->GetClip(name)) animation->CrossFade(name);
}

// An index without a record leaves the running clip and its timer alone; StepChain then finds no
// record either and ends the chain.
void cFloatAnimation::PlayAnimation(int index) {
  m_iPlayIndex = index;
  const auto record = XmlDatabase::GetInstance()->GetFloatAnimationInfo(index);
  if (!record) return;
  m_sCurrAniname = engine::TextOrEmpty(record->m_sAnimationName[0]);
  if (m_sCurrAniname == kSwimClip) {
    const float now = Now();
    if (!m_bReadySinkTime) FirstSwimArrival(now);
    m_fFakeReadyTime = engine::Random::Range(m_fMinFakeRandomTime, m_fMaxFakeRandomTime);
    m_fStartFakeReadyTime = now;
  }
  StartClip(m_sCurrAniname);
}

// Runs on a swim arrival while no wait is running. With ground bait it leaves m_bReadySinkTime
// off, so no bite can come before ResetWaitTime.
void cFloatAnimation::FirstSwimArrival(float now) {
  if (!useSelectInfo::mGBaitName.empty()) {
    // The wait starts when the character's throw ends (ResetWaitTime).
    IFishingSceneObjects& scene = Subsystems::Get<IFishingSceneObjects>();
    const std::string& gender = Shared().CharacterGender;
    if (gender == "M" || gender == "F")
      if (GameObject* paddle = scene.Paddle(gender == "F")) paddle->SetActive(true);
    PlayCharacterAnimation(7);
    if (GameObject* effect = scene.GroundBaitEffect()) effect->SetActive(true);
    PlayLoopOnce(28);
  } else {
    m_bReadySinkTime = true;
    m_bReadyFake = true;
  }
  for (const char* chum : kChumModels)
    if (GameObject* model = GameObject::Find(chum)) model->SetActive(false);
  m_fStartWatingTime = now;
}

// m_iPlayIndex is left as it was, so after this clip the chain goes on from the last animation
// played by index.
void cFloatAnimation::PlayAnimation(const std::string& name) {
  if (auto* animation = gameObject()->GetComponent<engine::Animation>())
    if (animation->IsPlaying(name)) animation->Stop(name);
  StartClip(name);
}

// Ignored unless the last clip played by index is the swim. A wait already running keeps its
// start, so a second call cannot delay the bite, but the fake bite is armed afresh with a new
// delay.
void cFloatAnimation::ResetWaitTime() {
  if (m_sCurrAniname != kSwimClip) return;
  const float now = Now();
  if (!m_bReadySinkTime) {
    m_bReadySinkTime = true;
    m_fStartWatingTime = now;
  }
  m_bReadyFake = true;
  m_fFakeReadyTime = engine::Random::Range(m_fMinFakeRandomTime, m_fMaxFakeRandomTime);
  m_fStartFakeReadyTime = now;
}

// The first window end not yet passed gives the grade, so the ends must ascend. If they were 0.5,
// 1, 1.5 and 2 seconds, a tap 1.2 seconds after the bite would stop at k = 2, eCatchLevel_3, and
// one at 2.1 would miss.
eCatchLevel cFloatAnimation::GetCatchTime() const {
  if (!m_bEnableCatch) return eCatchLevel::eCatchLevel_5;
  const float t = Now() - m_fSinkTime;
  if (t < 0) return eCatchLevel::eCatchLevel_5;
  for (int k = 0; k < 4; ++k)
    if (t <= m_fCatchTime[static_cast<size_t>(k)]) return static_cast<eCatchLevel>(k);
  return eCatchLevel::eCatchLevel_5;
}

void cFloatAnimation::Update() {
  if (Shared().bCatch) return;
  const float now = Now();
  if (StepBite(now)) return;
  if (StepCatchTimeOut(now)) return;
  if (StepFakeBite(now)) return;
  StepChain(now);
}

// Fires once per wait, because it clears m_bReadySinkTime. In the tutorial and at steps 7 and 8
// the float sinks without the catch windows being opened here, and the later steps still run in
// that frame.
bool cFloatAnimation::StepBite(float now) {
  if (!m_bReadySinkTime || !(now > m_fStartWatingTime + m_fWaitingTime)) return false;
  SharedObject2& so = Shared();
  Subsystems::Get<IFeedback>().SetVibrator("4");
  PlayAnimation(kSinkAnimation);
  PlayLoopOnce(19);
  m_bReadySinkTime = false;
  if (so.m_IsTutorial) {
    ShowGuide("guide_casting3", false);
    ShowGuide("guide_casting2", true);
    so.g_TutorialFloat = true;
    return false;
  }
  const std::string& step = so.g_CurTutorialIndex;
  if (step == "7" || step == "8") return false;
  if (!so.currentAuto) {
    const std::string level = m_CharInfoEx ? engine::TextOrEmpty(m_CharInfoEx->lvl) : std::string();
    if (level != std::to_string(m_GuideLev)) ShowGuide("guide_casting2", false);
  }
  m_bEnableCatch = true;
  m_fSinkTime = now;
  so.FloatSink = true;
  so.AutoCatchWaitTime2 = now;
  // A fake bite still armed would replace the sink clip.
  m_bReadyFake = false;
  m_fFakeReadyTime = 0;
  m_fStartFakeReadyTime = 0;
  return true;
}

// Auto play and the super raid guide have no time limit. Otherwise, with a bite at 10 seconds and
// a limit of 3, the first frame after 13 reports the miss and destroys the model.
bool cFloatAnimation::StepCatchTimeOut(float now) {
  const SharedObject2& so = Shared();
  if (!m_bEnableCatch || so.g_SuperRaidGuide || so.currentAuto || !(now > m_fSinkTime + m_fCatchMaxTime))
    return false;
  m_bEnableCatch = false;
  if (Ingame* ingame = Ingame::Current()) ingame->CatchResult(static_cast<int>(eCatchLevel::eCatchLevel_5));
  CheckFishingState::Set(FishingStateValue::FISHING_READY);
  ShowGuide("guide_casting2", false);
  engine::Destroy(gameObject());
  return true;
}

// The vibration plays in the first frame after arming, the clip once the drawn delay has passed.
// Setting m_VibFlage again readies the vibration for the next arming.
bool cFloatAnimation::StepFakeBite(float now) {
  if (!m_bReadyFake) return false;
  if (m_VibFlage) {
    Subsystems::Get<IFeedback>().SetVibrator("3");
    m_VibFlage = false;
  }
  if (!(now > m_fStartFakeReadyTime + m_fFakeReadyTime)) return false;
  m_bReadyFake = false;
  m_VibFlage = true;
  PlayAnimation(kFakeBiteAnimation);
  PlayCharacterAnimation(10);
  return true;
}

void cFloatAnimation::StepChain(float now) {
  if (!m_bStartAnimation || !(now >= m_tStartAniTime + m_tChangeAnimation)) return;
  SharedObject2& so = Shared();
  if (so.m_IsTutorial && !m_TutorialFloat) {
    if (GameObject* inset = GameObject::Find("Castingpoint"))
      if (GameObject* camera = inset->Child("CastingCamera/BaitRenderTarget/Camera"))
        if (auto* lens = camera->GetComponent<engine::Camera>()) lens->depth = 100;
    if (so.g_TutorialNum == "1") {
      // Held until the tutorial's next button releases the float; the text is put up once.
      if (!m_TutorialTipShown) Subsystems::Get<ITutorial>().OpenTutorial("5");
      m_TutorialTipShown = true;
      // m_bStartAnimation stays set, so the hold is tested again in the next frame.
      return;
    }
  }
  // Cleared before PlayAnimation, which sets it again for the next clip; the other order would
  // stop the chain there.
  m_bStartAnimation = false;
  const auto record = XmlDatabase::GetInstance()->GetFloatAnimationInfo(m_iPlayIndex);
  if (record && record->m_iNextIndex >= 0) PlayAnimation(record->m_iNextIndex);
}
