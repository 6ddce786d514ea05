/*
 * Start records where the balls lie and InitBasePos restores them by index, so the child order
 * must not change in between.
 */
#include "shop/luck/BallInit.h"

#include <cstddef>

void BallInit::Start() {
  m_BasePosList.clear();
  for (engine::GameObject* ball : gameObject()->children())
    m_BasePosList.push_back(ball->transform.localPosition());
}

void BallInit::InitBasePos() {
  const auto& balls = gameObject()->children();
  for (std::size_t i = 0; i < balls.size() && i < m_BasePosList.size(); ++i) {
    balls[i]->transform.SetLocalPosition(m_BasePosList[i]);
    balls[i]->transform.SetLocalRotation({});
  }
}
