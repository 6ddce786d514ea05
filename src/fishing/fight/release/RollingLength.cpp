#include "fishing/fight/release/RollingLength.h"

#include <array>

#include "platform/Random.h"
#include "platform/Time.h"

const std::string& RollingLength::DigitSprite(int digit) {
  static const std::array<std::string, 10> names = [] {
    std::array<std::string, 10> out;
    for (int d = 0; d < 10; ++d) out[d] = "num_size_" + std::to_string(d);
    return out;
  }();
  return names[static_cast<std::size_t>(digit >= 0 && digit <= 9 ? digit : 0)];
}

void RollingLength::StartRolling(engine::UISprite* sprite, int digit) {
  m_UISprite = sprite;
  m_iResult = digit;
  m_iCount = engine::Random::Range(0, 9);
  if (sprite) sprite->spriteName = DigitSprite(m_iCount);
  m_bStart = true;
  m_fStart = engine::Time::realtimeSinceStartup();
  m_fAccumTime = 0;
}

// On the object's first activation, which the engine runs before any start: the panel starts
// the digits in its start step, so a started digit is never reset.
void RollingLength::Awake() {
  m_bStart = false;
  m_fStart = 0;
  m_fAccumTime = 0;
}

void RollingLength::Update() {
  if (!m_bStart) return;
  m_fAccumTime += engine::Time::deltaTime();
  const double now = engine::Time::realtimeSinceStartup();
  engine::UISprite* sprite = m_UISprite.get();
  if (now > m_fStart + kStepSeconds) {
    m_iCount = (m_iCount + 1) % 10;
    if (sprite) sprite->spriteName = DigitSprite(m_iCount);
    m_fStart = now;
  }
  if (m_fAccumTime >= kRollSeconds) {
    m_bStart = false;
    if (sprite) sprite->spriteName = DigitSprite(m_iResult);
  }
}
