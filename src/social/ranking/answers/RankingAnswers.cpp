/*
 * Turns ranking replies into records and has the screen that shows them redraw. Bind() registers
 * the handlers by name; a handler finds its target, clears the old records, appends the new ones
 * and then calls the target's show method. The term ranking and its prizes go to the event popup
 * or to the ranking scene by the scene that asked, and are ignored for other scenes. A list answer
 * whose screen is gone is dropped before any record changes. The previous term's reward goes by
 * the shared flag g_EventAquaRanking instead.
 */
#include "social/ranking/answers/RankingAnswers.h"

#include <nlohmann/json.hpp>

#include "character/basic/CharacterInfoEx.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "social/ranking/RankingText.h"
#include "social/ranking/event/AquaEventRanking.h"
#include "social/ranking/prev/ClickBeforRanking.h"
#include "social/ranking/scene/RankingDataInfo.h"
#include "social/ranking/scene/RankingManager.h"

using engine::GameObject;
using nlohmann::json;

namespace rankinganswers {
namespace {

// Looked up below "Background_btn", not from the scene's root.
constexpr const char* kLevelPanel = "Camera/Panel_userdata";
// The event ranking popup and its two marks of the previous event term's reward.
constexpr const char* kEventPopup = "EventPopuo_Rank";
// This path and the next start below the kEventPopup object; they name two marks of which
// EventPrevReward shows one at a time.
constexpr const char* kRewardButton = "Camera/Anchor/Rank/Window Root_Reward/UIPanel (Window)/Button_Reward";
constexpr const char* kNoReward = "Camera/Anchor/Rank/Window Root_Reward/UIPanel (Window)/Reward_False";
// Left out of every boss list.
constexpr const char* kSkippedBoss = "164";

// Returns a reference, so the fallback is a static array that outlives the call. A missing key and
// a value that is no array both read as empty, and the callers then go on to clear and redraw
// their list instead of keeping old rows.
const json& ListOf(const PacketReply& r, const char* key) {
  static const json kEmpty = json::array();
  const auto it = r.Json().find(key);
  if (it != r.Json().end() && it->is_array()) return *it;
  engine::Log::Warning(r.res_id + ": no list \"" + key + "\"; read as empty");
  return kEmpty;
}

// Like ListOf but without a log line: a reply with no "my_rank" gives a static empty object, so
// the field reads that follow still have an object to search.
const json& ObjectOf(const json& parent, const char* key) {
  static const json kNone = json::object();
  const auto it = parent.find(key);
  return it != parent.end() && it->is_object() ? *it : kNone;
}

// One player row of a term ranking; the three row records share this member order.
template <class Row>
Row RankedRow(const json& row) {
  // The braces fill the record by position: rank, id, level, points, friend flag. A member moved
  // in one of the three records would still compile, with the texts landing in the wrong columns.
  return Row{JsonText(row, "rank"), JsonText(row, "char_id"), JsonText(row, "char_lvl"),
             JsonText(row, "rank_point"), JsonText(row, "friend_flag")};
}

// C is RankingManager or RankingDataInfo: both are looked for on the one object named
// RankingManager::kObjectName, so the two components have to stay together there. Null if the
// object or the component is missing, and the caller must then stop.
template <class C>
C* Screen(const PacketReply& r) {
  C* screen = nullptr;
  if (GameObject* obj = GameObject::Find(RankingManager::kObjectName)) screen = obj->GetComponent<C>();
  if (!screen) engine::Log::Debug(r.res_id + ": the ranking scene was left before its answer; it is dropped");
  return screen;
}

AquaEventRanking* EventPopup(const PacketReply& r) {
  AquaEventRanking* popup = AquaEventRanking::Find();
  if (!popup) engine::Log::Debug(r.res_id + ": the event aquarium was left before its answer; it is dropped");
  return popup;
}

// The popup's add method appends, so the list is emptied first; otherwise a second answer would
// show the players twice. Rows that are no objects are skipped.
void EventRanking(const PacketReply& r) {
  AquaEventRanking* popup = EventPopup(r);
  if (!popup) return;
  popup->InitRankingData();
  for (const json& row : ListOf(r, "ranking")) {
    if (!row.is_object()) continue;
    popup->AddCurrRankingData(RankedRow<CurrRankingData>(row));
  }
  popup->SetRankingPenal();
  const json& mine = ObjectOf(r.Json(), "my_rank");
  popup->SetMyRankingPenal(JsonText(mine, "rank"), JsonText(mine, "rank_point"));
}

// Flattens the bands into one entry a prize, repeating the band's rank. A band "1" with two prizes
// gives two entries with m_Rank "1"; a band without a reward array gives none. The rank is stored
// as received, because the popup adds the suffix and the line breaks when it draws the row.
void EventPrizes(const PacketReply& r) {
  AquaEventRanking* popup = EventPopup(r);
  if (!popup) return;
  popup->InitRewardItemData();
  for (const json& band : ListOf(r, "prize_list")) {
    if (!band.is_object()) continue;
    const std::string rank = JsonText(band, "rank");
    const auto it = band.find("reward");
    if (it == band.end() || !it->is_array()) continue;
    for (const json& prize : *it) {
      if (!prize.is_object()) continue;
      popup->AddRankingRewardData({.m_RewardType = JsonText(prize, "reward_type"),
                                   .m_RewardID = JsonText(prize, "reward_id"),
                                   .m_RewardQty = JsonText(prize, "reward_qty"),
                                   .m_RewardGrade = JsonText(prize, "reward_grade"),
                                   .m_Rank = rank});
    }
  }
  popup->SetRewardItemPenal();
}

// The popup's reward button for "Y", its no-reward mark otherwise. The flag is cleared even when
// the popup is not in the scene: a late answer must not wait for the next popup.
void EventPrevReward(const std::string& currYn) {
  SharedObject2::GetInstance()->g_EventAquaRanking = false;
  GameObject* popup = GameObject::Find(kEventPopup);
  if (!popup) {
    engine::Log::Debug("ranking_prev_reward_ok: no event ranking popup in this scene; nothing shown");
    return;
  }
  // An exact match: "y", an empty text or anything else counts as no reward.
  const bool reward = currYn == "Y";
  scenelookup::SetActive(*popup, kRewardButton, reward);
  scenelookup::SetActive(*popup, kNoReward, !reward);
}

// SendRankingInfoByTerm passes the scene along with the request, and that scene picks the target
// here. For the ranking scene the new list replaces the old one before SetRankingPenal draws it,
// and the player's own rank follows.
void RecvRankingCurrOK(const PacketReply& r) {
  const eScene asked = r.AskingScene();
  if (asked == eScene::SCENE_EVENT_AQUA_RANKING) {
    EventRanking(r);
    return;
  }
  if (asked != eScene::SCENE_RANKING_INFO) return;
  RankingManager* manager = Screen<RankingManager>(r);
  if (!manager) return;
  manager->m_NewRankingDataList.clear();
  for (const json& row : ListOf(r, "ranking")) {
    if (!row.is_object()) continue;
    manager->m_NewRankingDataList.push_back(RankedRow<NewRankingDataInfo>(row));
  }
  manager->SetRankingPenal();
  const json& mine = ObjectOf(r.Json(), "my_rank");
  manager->SetMyRankingPenal(JsonText(mine, "rank"), JsonText(mine, "rank_point"));
}

// For the ranking scene the bands stay nested, unlike in EventPrizes: a band with two prizes is
// one entry holding two items, and a band without a reward array still gets an entry with an empty
// item list.
void RecvRankingRewardItemOK(const PacketReply& r) {
  const eScene asked = r.AskingScene();
  if (asked == eScene::SCENE_EVENT_AQUA_RANKING) {
    EventPrizes(r);
    return;
  }
  if (asked != eScene::SCENE_RANKING_INFO) return;
  RankingManager* manager = Screen<RankingManager>(r);
  if (!manager) return;
  manager->m_RankingRewardItemList.clear();
  for (const json& band : ListOf(r, "prize_list")) {
    if (!band.is_object()) continue;
    // The label is made ready for display here: a rank received as 4\n10, with a backslash and an
    // n, is stored as "4" and "10" on two lines.
    RewardItemInfo info{.m_Rank = rankingtext::BandLabel(JsonText(band, "rank")), .m_RewardItem = {}};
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

// The ranking scene shows nothing of the previous term's reward; the event popup does while it
// waits for it.
void RankingPrevRewardOK(const PacketReply& r) {
  const std::string currYn = r.Str("curr_yn");
  // ClickEventRanking raises this flag before it asks and EventPrevReward lowers it, so once an
  // answer has been handled, another is ignored until the button is touched again.
  if (SharedObject2::GetInstance()->g_EventAquaRanking) EventPrevReward(currYn);
}

// Whichever screen asked: only the ranking scene's button asks for the previous term.
void RecvRankingPrevOK(const PacketReply& r) {
  // Checks no asking scene, because SendRankingPrev passes none; finding the button is what tells
  // that the ranking scene is still there.
  ClickBeforRanking* prev = ClickBeforRanking::Find();
  if (!prev) {
    engine::Log::Debug(r.res_id + ": the ranking scene was left before its answer; it is dropped");
    return;
  }
  prev->ResetBeforRankList();
  for (const json& row : ListOf(r, "ranking")) {
    if (!row.is_object()) continue;
    prev->SetBeforRankData(RankedRow<BeforRanData>(row));
  }
  const json& mine = ObjectOf(r.Json(), "my_rank");
  // Must be set before CreateBeforRankPenal, which ends by drawing the own row from it.
  prev->m_BeforMyRank = {.m_Rank = JsonText(mine, "rank"), .m_RankPoint = JsonText(mine, "rank_point")};
  prev->CreateBeforRankPenal();
}

// Picks the badge by the number of digits: level 9 shows the one-digit sprite, level 10 the pair
// for two digits. A level that does not parse counts as 0 and so as one digit. Without the panel
// nothing is changed.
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
  // Switched on for a size ranking; for the other types this function leaves the sprite as it is.
  if (heightRanking) scenelookup::SetActive(*panel, "Sprite (main_bg_levelspace)", true);
}

// Reads the rows by SendRankType, the type that AskType stored before sending, and not by anything
// in the reply. The same type then goes to both show methods, so the fields filled and the columns
// shown agree.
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
    // Beyond rank and id, a row gets just the fields of its type: height and weight, a count, or a
    // rarity. A new type needs its own branch here, or its rows carry no value.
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
  // The own values are all read whatever the type, which overwrites those left from the ranking
  // shown before.
  const json& mine = ObjectOf(r.Json(), "my_rank");
  records->m_MyRank = JsonText(mine, "rank");
  records->m_MyHeight = JsonText(mine, "height");
  records->m_MyWeight = JsonText(mine, "weight");
  records->m_MyCnt = JsonText(mine, "cnt");
  records->m_MyRarity = JsonText(mine, "rarity");
  records->ShowUserRankList(type);
  records->ShowMyRank(type);
}

// The request carries no asking scene, so the one condition is that the ranking scene still has
// its RankingDataInfo.
void RecvStageBossFishOK(const PacketReply& r) {
  RankingDataInfo* records = Screen<RankingDataInfo>(r);
  if (!records) return;
  records->m_BossFishList.clear();
  for (const json& boss : ListOf(r, "boss_fish_list")) {
    if (!boss.is_object()) continue;
    const std::string id = JsonText(boss, "target_fish");
    if (id == kSkippedBoss) continue;
    // The stage name is stored as the text LocalHelper finds for "stage_nm", while the fish keeps
    // its id: that id goes back to the server when a size ranking is asked for.
    records->m_BossFishList.push_back(
        {.m_StageName = LocalHelper::GetLangServer(JsonText(boss, "stage_nm")).txt, .m_BossFishID = id});
  }
  records->ShowBossFishList();
}

}  // namespace

// The texts are the keys of the dispatch table, so renaming a handler function must not change
// them.
void Bind() {
  DispatchTable::Bind("RecvRankingCurrOK", RecvRankingCurrOK);
  DispatchTable::Bind("RecvRankingRewardItemOK", RecvRankingRewardItemOK);
  DispatchTable::Bind("RankingPrevRewardOK", RankingPrevRewardOK);
  DispatchTable::Bind("RecvRankingPrevOK", RecvRankingPrevOK);
  DispatchTable::Bind("RecvRankingOK", RecvRankingOK);
  DispatchTable::Bind("RecvStageBossFishOK", RecvStageBossFishOK);
}

}  // namespace rankinganswers
