#include "social/ranking/answers/RankingAnswers.h"

#include <nlohmann/json.hpp>

#include "character/basic/CharacterInfoEx.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "social/ranking/answers/EventAquaRankingScreen.h"
#include "social/ranking/scene/RankingDataInfo.h"
#include "social/ranking/scene/RankingManager.h"

using engine::GameObject;
using nlohmann::json;

namespace rankinganswers {
namespace {

constexpr const char* kLevelPanel = "Camera/Panel_userdata";
// Left out of every boss list.
constexpr const char* kSkippedBoss = "164";

const json& ListOf(const PacketReply& r, const char* key) {
  static const json kEmpty = json::array();
  const auto it = r.Json().find(key);
  if (it != r.Json().end() && it->is_array()) return *it;
  engine::Log::Warning(r.res_id + ": no list \"" + key + "\"; read as empty");
  return kEmpty;
}

const json& ObjectOf(const json& parent, const char* key) {
  static const json kNone = json::object();
  const auto it = parent.find(key);
  return it != parent.end() && it->is_object() ? *it : kNone;
}

template <class C>
C* Screen(const PacketReply& r) {
  C* screen = nullptr;
  if (GameObject* obj = GameObject::Find(RankingManager::kObjectName)) screen = obj->GetComponent<C>();
  if (!screen) engine::Log::Debug(r.res_id + ": the ranking scene was left before its answer; it is dropped");
  return screen;
}

void RecvRankingCurrOK(const PacketReply& r) {
  const eScene asked = r.AskingScene();
  if (asked == eScene::SCENE_EVENT_AQUA_RANKING) {
    EventAquaRankingScreen::Current().TakeRanking(r.Json());
    return;
  }
  if (asked != eScene::SCENE_RANKING_INFO) return;
  RankingManager* manager = Screen<RankingManager>(r);
  if (!manager) return;
  manager->m_NewRankingDataList.clear();
  for (const json& row : ListOf(r, "ranking")) {
    if (!row.is_object()) continue;
    manager->m_NewRankingDataList.push_back({.m_Rank = JsonText(row, "rank"),
                                             .m_CharID = JsonText(row, "char_id"),
                                             .m_CharLev = JsonText(row, "char_lvl"),
                                             .m_RankPoint = JsonText(row, "rank_point"),
                                             .m_FriendFlag = JsonText(row, "friend_flag")});
  }
  manager->SetRankingPenal();
  const json& mine = ObjectOf(r.Json(), "my_rank");
  manager->SetMyRankingPenal(JsonText(mine, "rank"), JsonText(mine, "rank_point"));
}

void RecvRankingRewardItemOK(const PacketReply& r) {
  const eScene asked = r.AskingScene();
  if (asked == eScene::SCENE_EVENT_AQUA_RANKING) {
    EventAquaRankingScreen::Current().TakePrizes(r.Json());
    return;
  }
  if (asked != eScene::SCENE_RANKING_INFO) return;
  RankingManager* manager = Screen<RankingManager>(r);
  if (!manager) return;
  manager->m_RankingRewardItemList.clear();
  for (const json& band : ListOf(r, "prize_list")) {
    if (!band.is_object()) continue;
    RewardItemInfo info{.m_Rank = BandLabel(JsonText(band, "rank")), .m_RewardItem = {}};
    if (const auto it = band.find("reward"); it != band.end() && it->is_array()) {
      for (const json& prize : *it) {
        if (!prize.is_object()) continue;
        info.m_RewardItem.push_back({.m_RewardType = JsonText(prize, "reward_type"),
                                     .m_RewardID = JsonText(prize, "reward_id"),
                                     .m_RewardQty = JsonText(prize, "reward_qty"),
                                     .m_RewardGrade = JsonText(prize, "reward_grade")});
      }
    }
    manager->m_RankingRewardItemList.push_back(std::move(info));
  }
  manager->SetRankingRewardItemPenal();
}

// The ranking scene shows nothing of the previous term's reward.
void RankingPrevRewardOK(const PacketReply& r) {
  const std::string currYn = r.Str("curr_yn");
  if (SharedObject2::GetInstance()->g_EventAquaRanking)
    EventAquaRankingScreen::Current().TakePrevReward(currYn);
}

void ShowLevelBadge(bool heightRanking) {
  GameObject* top = GameObject::Find("Background_btn");
  GameObject* panel = top ? scenelookup::Required(*top, kLevelPanel) : nullptr;
  if (!panel) return;
  std::string level;
  if (const CharacterInfoEx* info = CharacterInfoEx::Find()) level = engine::TextOrEmpty(info->lvl);
  const bool single = engine::TryParseInt32(level).value_or(0) < 10;
  scenelookup::SetActive(*panel, "Sprite (Lv.1)", single);
  scenelookup::SetActive(*panel, "Sprite (Lv.10_1)", !single);
  scenelookup::SetActive(*panel, "Sprite (Lv.10_2)", !single);
  if (heightRanking) scenelookup::SetActive(*panel, "Sprite (main_bg_levelspace)", true);
}

void RecvRankingOK(const PacketReply& r) {
  if (r.AskingScene() != eScene::SCENE_RANKING_INFO) return;
  RankingDataInfo* records = Screen<RankingDataInfo>(r);
  if (!records) return;
  const std::string type = SharedObject2::GetInstance()->SendRankType;
  records->m_RankingList.clear();
  ShowLevelBadge(type == "height");
  for (const json& row : ListOf(r, "ranking")) {
    if (!row.is_object()) continue;
    RankingListData data{.m_UserRank = JsonText(row, "rank"), .m_CharID = JsonText(row, "char_id")};
    if (type == "height") {
      data.m_Height = JsonText(row, "height");
      data.m_Weight = JsonText(row, "weight");
    } else if (type == "cnt") {
      data.m_Cnt = JsonText(row, "cnt");
    } else if (type == "rarity") {
      data.m_Rarity = JsonText(row, "rarity");
    }
    records->m_RankingList.push_back(std::move(data));
  }
  const json& mine = ObjectOf(r.Json(), "my_rank");
  records->m_MyRank = JsonText(mine, "rank");
  records->m_MyHeight = JsonText(mine, "height");
  records->m_MyWeight = JsonText(mine, "weight");
  records->m_MyCnt = JsonText(mine, "cnt");
  records->m_MyRarity = JsonText(mine, "rarity");
  records->ShowUserRankList(type);
  records->ShowMyRank(type);
}

void RecvStageBossFishOK(const PacketReply& r) {
  RankingDataInfo* records = Screen<RankingDataInfo>(r);
  if (!records) return;
  records->m_BossFishList.clear();
  for (const json& boss : ListOf(r, "boss_fish_list")) {
    if (!boss.is_object()) continue;
    const std::string id = JsonText(boss, "target_fish");
    if (id == kSkippedBoss) continue;
    records->m_BossFishList.push_back(
        {.m_StageName = LocalHelper::GetLangServer(JsonText(boss, "stage_nm")).txt, .m_BossFishID = id});
  }
  records->ShowBossFishList();
}

}  // namespace

std::string BandLabel(std::string rank) {
  for (std::size_t at = rank.find("\\n"); at != std::string::npos; at = rank.find("\\n", at + 1))
    rank.replace(at, 2, "\n");
  return rank;
}

void Bind() {
  DispatchTable::Bind("RecvRankingCurrOK", RecvRankingCurrOK);
  DispatchTable::Bind("RecvRankingRewardItemOK", RecvRankingRewardItemOK);
  DispatchTable::Bind("RankingPrevRewardOK", RankingPrevRewardOK);
  DispatchTable::Bind("RecvRankingOK", RecvRankingOK);
  DispatchTable::Bind("RecvStageBossFishOK", RecvStageBossFishOK);
}

}  // namespace rankinganswers
