/*
 * Hands the term to RankingManager; without a manager the touch does nothing.
 */
#include "social/ranking/buttons/ClickAllUserRanking.h"

#include "social/ranking/scene/RankingManager.h"

void ClickAllUserRanking::OnClick() {
  if (_check_delayTime()) return;
  if (RankingManager* manager = RankingManager::Find()) manager->ShowTerm("month");
}
