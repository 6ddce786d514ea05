/*
 * Switches the hint sprites off at Start unless SendRankType is "height", and on a touch; a sprite
 * already gone is skipped.
 */
#include "social/ranking/buttons/RankingOpening.h"

#include "core/state/SharedObject2.h"

void RankingOpening::Start() {
  if (SharedObject2::GetInstance()->SendRankType != "height") Hide();
}

void RankingOpening::OnClick() {
  if (_check_delayTime()) return;
  Hide();
}

void RankingOpening::Hide() {
  for (auto* sprite : {&m_Sprite1, &m_Sprite2, &m_Sprite3}) {
    if (engine::GameObject* obj = sprite->get()) obj->SetActive(false);
  }
}
