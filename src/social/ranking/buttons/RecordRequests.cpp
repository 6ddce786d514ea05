#include "social/ranking/buttons/RecordRequests.h"

#include "core/state/SharedObject2.h"
#include "social/ranking/requests/RankingPackets.h"

namespace recordrequests {
namespace {
// The boss fish of the size ranking last asked for, for the whole run.
std::string& ChosenFish() {
  static std::string fish;
  return fish;
}
}  // namespace

void AskType(const std::string& type, const std::string& fishID) {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.SendRankType = type;
  if (type == "height") ChosenFish() = fishID;
  RankingPackets::SendRankingInfo(eScene::SCENE_RANKING_INFO, type, fishID, "week", "1");
}

void AskDuration(const engine::Weak<engine::GameObject>& grid, const std::string& dur) {
  if (engine::GameObject* g = grid.get()) {
    g->SetActive(false);
    g->SetActive(true);
  }
  const SharedObject2& so = *SharedObject2::GetInstance();
  // A size ranking is of one boss fish: the switch keeps it.
  const std::string fishID = so.SendRankType == "height" ? ChosenFish() : std::string();
  RankingPackets::SendRankingInfo(eScene::SCENE_RANKING_INFO, so.SendRankType, fishID, dur, "1");
}

void Forget() { ChosenFish().clear(); }

}  // namespace recordrequests
