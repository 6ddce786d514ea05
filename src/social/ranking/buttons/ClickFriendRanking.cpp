/*
 * Hands the term to RankingManager; without a manager the touch does nothing.
 */
#include "social/ranking/buttons/ClickFriendRanking.h"

#include "social/ranking/scene/RankingManager.h"

void ClickFriendRanking::OnClick() {
  if (_check_delayTime()) return;
  if (RankingManager* manager = RankingManager::Find()) manager->ShowTerm("week");
}
