/*
 * Runs a small state machine over numbered clips: PlayAnimation starts a clip, NextAnimationCheck
 * arms the follow-on, and Update fires it when its delay has passed. Index 0 also starts the idle
 * timer, which breaks the idle with a random variant.
 */
#include "character/animation/CharacterIdle.h"

#include "character/animation/CharacterClips.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Random.h"
#include "platform/Time.h"

std::string CharacterIdle::ClipName(int iAniIndex) {
  const auto record = XmlDatabase::GetInstance()->GetAnimationInfo(iAniIndex);
  if (!record) return "";
  // Any gender other than "M" takes the female name.
  const bool male = SharedObject2::GetInstance()->CharacterGender == "M";
  return engine::TextOrEmpty(record->m_sAnimationName[male ? 0 : 1]);
}

void CharacterIdle::Start() { PlayAnimation(0); }

void CharacterIdle::PlayAnimation(int iAniIndex) {
  // An index without a record leaves the current clip, follow-on and timer as they were.
  if (!XmlDatabase::GetInstance()->GetAnimationInfo(iAniIndex)) return;
  m_iPlayIndex = iAniIndex;
  const std::string name = ClipName(iAniIndex);
  if (auto* player = GetComponent<engine::Animation>()) player->CrossFade(name, 1.2f);
  NextAnimationCheck(iAniIndex, name);
  bIdleStart = iAniIndex == 0;
  if (bIdleStart) fIdlestartTime = engine::Time::time();
}

void CharacterIdle::NextAnimationCheck(int iAniIndex, const std::string& aniname) {
  auto* player = GetComponent<engine::Animation>();
  // Without a player or state the length counts as 0, so the follow-on is due on the next Update.
  engine::AnimationState* state = player ? player->GetState(aniname) : nullptr;
  const auto followOn = CharacterClips::IdleFollowOn(iAniIndex, state ? state->length() : 0.0f);
  // A follow-on armed earlier stays pending here; it is not cancelled.
  if (!followOn) return;
  m_iNextIndex = followOn->next;
  m_tChangeAnimation = followOn->delay;
  m_tStartAniTime = engine::Time::time();
  m_bStartAnimation = true;
}

void CharacterIdle::Update() {
  const double now = engine::Time::time();
  if (m_bStartAnimation && now - m_tStartAniTime >= m_tChangeAnimation) {
    // Cleared before the call, because PlayAnimation may arm the next follow-on and set it again.
    m_bStartAnimation = false;
    PlayAnimation(m_iNextIndex);
  }
  if (bIdleStart && now - fIdlestartTime > 7.0) {
    bIdleStart = false;
    // Variants 1, 2 and 3 each lead back to 0, which restarts this timer.
    PlayAnimation(engine::Random::Range(1, 3));
  }
}
