/*
 * Plays named clips on the landed fish and brings it back to idle. PlayAnimation raises a flag for
 * index 0 or index 2, and Update times the raised flags and asks AssetLoad for the idle animation
 * when they run out. While neither is up, a third timer raises the index 2 flag itself.
 */
#include "fishing/fight/fish/cFishAnimation.h"

#include "app/assets/AssetLoad.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

constexpr float kSwimTime = 5;
constexpr float kClickTime = 1.3f;
constexpr int kIdleIndex = 1;

void PlayIdle() {
  if (AssetLoad* loader = AssetLoad::Find()) loader->PlayAnimation(kIdleIndex);
}

}  // namespace

void cFishAnimation::PlayAnimation(int index) {
  const auto record = XmlDatabase::GetInstance()->GetFishAnimationInfo(index);
  m_iPlayIndex = index;
  if (!record) return;
  m_sCurrAniname = engine::TextOrEmpty(record->m_sAnimationName[0]);
  const std::string clip = m_fFishName + "_" + m_sCurrAniname;
  engine::Animation* player = GetComponent<engine::Animation>();
  // The player may sit on a child of the model, so the children are searched second.
  if (!player) player = gameObject()->GetComponentInChildren<engine::Animation>();
  if (index == 2) m_ClickAnimation = true;
  if (index == 0) {
    const auto found = player ? player->GetClip(clip) : nullptr;
    m_tChangeAnimation = found ? found->length : 0;
    m_tStartAniTime = static_cast<float>(engine::Time::time());
    m_bStartAnimation = true;
  }
  if (player) player->CrossFade(clip);
}

void cFishAnimation::Update() {
  // The wait is the fixed 5 s, not the clip length stored in m_tChangeAnimation.
  if (m_bStartAnimation && engine::Time::time() > m_tStartAniTime + kSwimTime) {
    m_bStartAnimation = false;
    PlayIdle();
  }
  if (m_ClickAnimation) {
    m_ClickAniTime += engine::Time::deltaTime();
    if (m_ClickAniTime >= kClickTime) {
      m_ClickAniTime = 0;
      if (!SharedObject2::GetInstance()->m_LandingX) PlayIdle();
      m_ClickAnimation = false;
    }
  }
  if (!m_bStartAnimation && !m_ClickAnimation) {
    m_ClickAniPlayTime += engine::Time::deltaTime();
    // The first wait is the default of 4 s; later ones are drawn at random.
    if (m_ClickAniPlayTime >= m_FishAniDefaultTime) {
      m_ClickAniPlayTime = 0;
      m_ClickAnimation = true;
      m_FishAniDefaultTime = static_cast<float>(engine::Random::Range(5, 10));
    }
  }
}
