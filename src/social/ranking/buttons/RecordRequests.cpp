#include "social/ranking/buttons/RecordRequests.h"

#include "core/state/SharedObject2.h"
#include "social/ranking/requests/RankingPackets.h"

namespace recordrequests {

void AskType(const std::string& type, const std::string& fishID) {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.SendRankType = type;
  if (type == "height") so.SendRankFishID = fishID;
  RankingPackets::SendRankingInfo(eScene::SCENE_RANKING_INFO, type, fishID, "week", "1");
}

void AskDuration(const engine::Weak<engine::GameObject>& grid, const std::string& dur) {
  if (engine::GameObject* g = grid.get()) {
    g->SetActive(false);
    g->SetActive(true);
  }
  const SharedObject2& so = *SharedObject2::GetInstance();
  // A size ranking is of one boss fish: the switch keeps it.
  const std::string fishID = so.SendRankType == "height" ? so.SendRankFishID : std::string();
  RankingPackets::SendRankingInfo(eScene::SCENE_RANKING_INFO, so.SendRankType, fishID, dur, "1");
}

}  // namespace recordrequests
