/*
 * Alternates a row between two actions with m_ClickCnt, which flips between 1 and 2. No time limit
 * joins the clicks, and a third touch acts as a first again.
 */
#include "social/ranking/buttons/ClickRankList.h"

#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "social/friends/requests/FriendPackets.h"
#include "social/ranking/scene/RankingDataInfo.h"

void ClickRankList::OnClick() {
  if (_check_delayTime()) return;
  // Checked before the counter, so a filler row neither sends nor counts.
  if (m_UserID == RankingDataInfo::kNoRank) return;
  if (m_ClickCnt == 1) {
    OneClick();
    m_ClickCnt = 2;
  } else {
    DoubleClick();
    m_ClickCnt = 1;
  }
}

void ClickRankList::OneClick() {
  SharedObject2::GetInstance()->SelectFriend = m_UserID;
  FriendPackets::SendFriendInfo(m_UserID, eScene::SCENE_RANKING_INFO);
}

void ClickRankList::DoubleClick() {
  FriendPackets::SendFriendInfo(m_UserID, eScene::SCENE_RANKING_CHAR);
  // The visited character and both scene names are set before the move starts.
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_VisiteFriendCharID = m_UserID;
  so.m_BeforScene = "Scene_Ranking";
  so.NextScene = "Scene_Frdinfo";
  Subsystems::Get<IScenes>().MoveLoadingScene(false);
}
