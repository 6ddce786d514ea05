/*
 * Turns the server's quest answers into the shared lists of QuestInfos and the counters, flags and
 * popup queue of SharedObject2. The list handlers read a whole answer into local records first and
 * publish only once every entry was readable, so a malformed answer throws with the shared lists
 * untouched. The exec and completion handlers can send new requests for the progress and stage
 * lists, whose answers come back through the list handlers. RecvQuestExecOK also stores whether
 * the quest was a main one, and RecvQuestCompleteOK reads that value later.
 */
#include "progress/quest/QuestAnswers.h"

#include <algorithm>
#include <array>
#include <compare>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "character/requests/CharacterPackets.h"
#include "core/display/NotiCount.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/records/CompQuestInfo.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/AnswerMember.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/QuestPackets.h"

using engine::GameObject;
using nlohmann::json;

namespace questanswers {
namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

bool Exists(const char* name) { return GameObject::Find(name) != nullptr; }

// The list `key` of the answer; anything but a list throws before a list is touched, so the
// lists keep the last good answer.
const json& ListOf(const json& answer, const char* resId, const char* key) {
  const auto list = answer.find(key);
  // An empty array passes. For the progress and stage answers it then empties the shared list,
  // while a missing key or another type leaves that list as it was.
  if (list == answer.end() || !list->is_array())
    throw std::runtime_error(std::string(resId) + ": no \"" + key + "\" list; the quest lists are kept");
  return *list;
}

// Reads the members of one list entry, each found once; an entry that is no object or lacks a
// member throws, and the handler has only built records of its own by then.
class Entry {
 public:
  Entry(const json& e, const char* resId, const char* list) : e_(e), resId_(resId), list_(list) {
    if (!e_.is_object())
      throw std::runtime_error(std::string(resId_) + ": an entry of \"" + list_ +
                               "\" is not an object; the quest lists are kept");
  }
  std::string operator[](const char* member) const {
    const auto it = e_.find(std::string_view(member));
    if (it == e_.end())
      throw std::runtime_error(std::string(resId_) + ": an entry of \"" + list_ + "\" lacks \"" + member +
                               "\"; the quest lists are kept");
    // A member that is present but yields no text becomes an empty string; only an absent member
    // throws.
    return AnswerValueText(*it).value_or(std::string());
  }

 private:
  // A reference, not a copy: an Entry must not outlive the answer it reads. The handlers make one
  // per loop turn and copy the texts out.
  const json& e_;
  const char* resId_;
  const char* list_;
};

// An empty condition is stored as the four-letter text "NULL", so code comparing conditions from
// the progress lists meets that word and never an empty string.
std::string OrNull(std::string cond) { return cond.empty() ? "NULL" : cond; }

// Gives `list` the content of `entries`: the list object itself stays, so every holder of it sees
// the new content.
template <class T>
void Refill(std::vector<T>& list, std::vector<T>& entries) {
  // After the swap `entries` holds the old records, which die with the caller's vector. Pointers
  // to single elements therefore don't survive a refill, and anything the caller wants to count in
  // `entries` has to be counted before this call.
  list.swap(entries);
}

// Checks presence only, so a member holding null passes. A value that is not an object contains
// nothing and throws as well. Call it before changing any state, since its message promises that
// nothing changed.
void RequireMembers(const json& object, const char* resId, std::initializer_list<const char*> members) {
  for (const char* member : members) {
    if (!object.contains(member))
      throw std::runtime_error(std::string(resId) + ": no \"" + member + "\"; nothing changed");
  }
}

void RefreshQuestIcons() {
  if (Exists("Ingame")) Subsystems::Get<IQuests>().SetQuestIcon();
}

// The quest badge of the current scene, when it has one.
void ShowBadge(int succeeded) {
  GameObject* holder = GameObject::Find("NotiCount");
  if (!holder) return;
  auto* noti = scenelookup::RequiredComponent<NotiCount>(*holder, "NotiCount");
  if (!noti) return;
  GameObject* badge = scenelookup::Required(noti->questcount, "NotiCount.questcount");
  if (!badge) return;
  // Zero hides the badge and leaves its old label text, which is rewritten before it matters
  // because a positive count always sets the label.
  if (succeeded < 1) {
    badge->SetActive(false);
    return;
  }
  badge->SetActive(true);
  scenelookup::SetLabel(*badge, "Label", std::to_string(succeeded));
}

// The region and stage a "quest_list" request named; none for a request that cannot be read.
struct StageKey {
  std::string region;
  std::string stage;
};
std::optional<StageKey> RequestedStage(const PacketReply& r) {
  if (!r.request) return std::nullopt;
  // Parsing with exceptions off gives a discarded value for broken text. That is not an object, so
  // the next check turns it into "no stage" instead of a throw.
  const json request = json::parse(*r.request, nullptr, false);
  if (!request.is_object()) return std::nullopt;
  StageKey key{JsonText(request, "region_id"), JsonText(request, "stage_id")};
  if (key.region.empty() || key.stage.empty()) return std::nullopt;
  return key;
}

}  // namespace

// Both lists are read before anything is stored, so a bad main entry also keeps the old daily
// list. Publishing then runs in two steps, dailies first and mains second, with the counters and
// displays brought up to date along the way.
void RecvQuestProgressOK(const PacketReply& r) {
  const json& answer = r.Json();
  const char* id = "quest_in_progress_ok";
  const json& subList = ListOf(answer, id, "quest_in_progress_sub");
  const json& mainList = ListOf(answer, id, "quest_in_progress_main");
  std::vector<SubQuestInfo> subs;
  subs.reserve(subList.size());
  for (const json& element : subList) {
    const Entry e(element, id, "quest_in_progress_sub");
    subs.push_back(SubQuestInfo{.quest_seq = e["quest_seq"],
                                .quest_id = e["squest_id"],
                                .exp = e["reward_exp"],
                                .skip_price = e["immediate_cash"],
                                .comp_type = e["comp_type"],
                                .comp_cond = OrNull(e["comp_cond"]),
                                .curr_num = e["curr_num"],
                                .comp_num = e["comp_num"],
                                .success = e["success_yn"],
                                .region_stage = e["region_stage"]});
  }
  std::vector<EnableQuestInfo> mains;
  mains.reserve(mainList.size());
  for (const json& element : mainList) {
    const Entry e(element, id, "quest_in_progress_main");
    std::string success = e["success_yn"];
    // A main quest's reward waits when it has succeeded but is not yet completed: success "Y" with
    // comp_yn "N" gives "Y", while "Y" with "Y" gives "N". It is worked out here because `success`
    // is moved into the record below.
    std::string rewardWaits = e["comp_yn"] == "N" && success == "Y" ? "Y" : "N";
    mains.push_back(EnableQuestInfo{.quest_id = e["quest_id"],
                                    .region_id = e["region_id"],
                                    .stage_id = e["stage_id"],
                                    .quest_num = e["quest_num"],
                                    .comp_type = e["comp_type"],
                                    .comp_cond = OrNull(e["comp_cond"]),
                                    .curr_num = e["curr_num"],
                                    .m_RewardItemCnt = e["reward_item_qty"],
                                    .m_RegionReward = std::move(rewardWaits),
                                    .m_RewardGrade = e["reward_item_grade"],
                                    .success = std::move(success)});
  }
  SharedObject2& so = Session();
  // Both counters restart from zero because each answer carries the full lists, not a change to
  // them.
  so.iQuestSub = 0;
  so.iQuestMain = 0;
  // Counted from the local records before Refill, which swaps the previous list into `subs`.
  for (const SubQuestInfo& q : subs)
    if (q.success == "Y") ++so.iQuestSub;
  Refill(QuestInfos::EnableSubQuestlist, subs);
  QuestInfos::EnableQuestlist.clear();
  // The fishing scene's buttons see the daily quests alone first, as before the main list came.
  RefreshQuestIcons();
  if (GameObject* panel = GameObject::Find("PanelQuest")) {
    if (auto* quest = scenelookup::RequiredComponent<Quest>(*panel, "Quest")) quest->SetDailyQuest();
  }
  // Same order as for the dailies: count first, then swap.
  for (const EnableQuestInfo& q : mains)
    if (q.success == "Y") ++so.iQuestMain;
  Refill(QuestInfos::EnableQuestlist, mains);
  // The badge shows both kinds together: two succeeded dailies and one succeeded main quest show
  // 3.
  ShowBadge(so.iQuestSub + so.iQuestMain);
  RefreshQuestIcons();
  if (Exists("MainScene")) so.g_MainMenuQuestProgressPacketDone = true;
}

// Regions compare as text, and their places are not in numeric order: "102" gets 5 and "5" gets 6,
// so region 102 sorts ahead of region 5. The fallback 10000 lies beyond the last listed place, 7.
int GetRegionSortIdx(const std::string& strRegion) {
  static const std::array<const char*, 8> order = {"1", "2", "3", "4", "101", "102", "5", "6"};
  for (std::size_t i = 0; i < order.size(); ++i)
    if (strRegion == order[i]) return static_cast<int>(i);
  return 10000;
}

namespace {

// Where a stage sorts: its region's place, then its number; a stage that is no decimal number
// after the numbered ones of its region, level with the others like it.
struct StageOrder {
  int region;
  int unnumbered;
  int stage;
  // The defaulted comparison goes through the fields in the order they are declared, so moving a
  // field changes the sort. Region "5" with stage "12" gives {6, 0, 12}; a stage that is no number
  // gives {6, 1, 0} and lands after it.
  auto operator<=>(const StageOrder&) const = default;
};

StageOrder OrderOf(const WorldComp& w) {
  const std::optional<int> stage = engine::TryParseInt32(w.stage);
  return {GetRegionSortIdx(w.world), stage ? 0 : 1, stage.value_or(0)};
}

}  // namespace

// Uses the same key as the sort in RecvQuestStageOK, so both agree on the order.
int SortQuest(const WorldComp& i1, const WorldComp& i2) {
  const auto order = OrderOf(i1) <=> OrderOf(i2);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void RecvQuestStageOK(const PacketReply& r) {
  const char* id = "quest_stage_ok";
  const json& list = ListOf(r.Json(), id, "quest_stage");
  std::vector<WorldComp> read;
  read.reserve(list.size());
  for (const json& element : list) {
    const Entry e(element, id, "quest_stage");
    std::string all = e["all"];
    std::string comp = e["comp"];
    // A stage is done when both counts are the same text and not "0": 5 of 5 gives "Y", 3 of 5
    // gives "N", and a stage without quests, 0 of 0, gives "N". This has to come before both texts
    // are moved into the record.
    std::string done = all == comp && all != "0" ? "Y" : "N";
    read.push_back(WorldComp{.world = e["region_id"],
                             .stage = e["stage_id"],
                             .nm = LocalHelper::GetLangServer(e["stage_nm"]).txt,
                             .comp_YN = std::move(done),
                             .m_RewardEnable = e["reward_enable"],
                             .comp = std::move(comp),
                             .all = std::move(all)});
  }
  // Each stage's place is worked out once, and the sort moves places, not records.
  std::vector<std::pair<StageOrder, std::size_t>> places;
  places.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) places.emplace_back(OrderOf(read[i]), i);
  // Only the key is compared, and std::sort promises no order between equal keys, so stages that
  // are level may come out either way round.
  std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<WorldComp> sorted;
  sorted.reserve(read.size());
  // Each index appears once in `places`, so no record is moved from twice.
  for (const auto& place : places) sorted.push_back(std::move(read[place.second]));
  Refill(QuestInfos::WorldComplist, sorted);
  if (Exists("MainScene")) Session().g_MainMenuQuestStagePacketDone = true;
}

void RecvStageQuestListOK(const PacketReply& r) {
  const char* id = "quest_list_ok";
  // Filled by position below, so the order of these members must match the order of the reads in
  // the push_back.
  struct Progress {
    std::string quest_num, curr_yn, success_yn, comp_yn, curr_num, comp_num, reward_item_qty,
        reward_item_grade;
  };
  const json& list = ListOf(r.Json(), id, "quest_main");
  std::vector<Progress> quests;
  quests.reserve(list.size());
  for (const json& element : list) {
    const Entry e(element, id, "quest_main");
    quests.push_back(Progress{e["quest_num"], e["curr_yn"], e["success_yn"], e["comp_yn"], e["curr_num"],
                              e["comp_num"], e["reward_item_qty"], e["reward_item_grade"]});
  }
  SharedObject2& so = Session();
  const StageKey chosen{std::to_string(so.curSelectWorldIdx), std::to_string(so.curSelectStageIdx)};
  // The rows of the stage the request named, whatever was chosen since.
  const StageKey asked = RequestedStage(r).value_or(chosen);
  for (Progress& q : quests) {
    QuestInfo* row = QuestInfos::GetMainQuestInfo(asked.region, asked.stage, q.quest_num);
    // A quest the table doesn't hold is skipped, and the others are still merged. Only progress
    // fields are written; the rest of the row stays.
    if (!row) continue;
    row->enable = std::move(q.curr_yn);
    row->success = std::move(q.success_yn);
    row->clear = std::move(q.comp_yn);
    row->curr_num = std::move(q.curr_num);
    row->comp_num = std::move(q.comp_num);
    row->m_RewardItemCnt = std::move(q.reward_item_qty);
    row->m_RewardItemGrade = std::move(q.reward_item_grade);
  }
  // An answer for a stage no longer chosen still updates its rows but doesn't raise the flag. If
  // 1/3 was asked and 1/4 is chosen by now, the rows of 1/3 change and the flag stays as it was.
  if (asked.region == chosen.region && asked.stage == chosen.stage) so.bStageQuestRecv = true;
}

void RecvQuestExecOK(const PacketReply& r) {
  const json& answer = r.Json();
  const char* id = "quest_exec_ok";
  // Must come before the lookup below: operator[] on a const json object requires the key to
  // exist.
  RequireMembers(answer, id, {"main_yn", "quest_status"});
  const json& status = answer["quest_status"];
  if (!status.is_object()) throw std::runtime_error("quest_exec_ok: \"quest_status\" is not an object");
  const std::string mainYn = JsonText(answer, "main_yn");
  if (mainYn == "Y")
    RequireMembers(
        status, id,
        {"quest_id", "region_id", "stage_id", "quest_num", "success_yn", "reward_cash", "reward_gold"});
  else
    RequireMembers(status, id, {"quest_seq", "squest_id", "success_yn"});
  SharedObject2& so = Session();
  // Kept for RecvQuestCompleteOK, which asks for the tutorial only after a main quest. It is set
  // even when the duplicate check below returns early.
  so.m_MainQuest = mainYn;
  if (mainYn == "Y") {
    const std::string questId = JsonText(status, "quest_id");
    // An answer for a quest whose completion still waits changes nothing and asks for nothing.
    for (const auto& waiting : so.compQuestQue)
      if (waiting && waiting->quest_id == questId) return;
    // A report that only advanced the quest queues nothing but still reaches the two requests at
    // the end, which fetch the new counts.
    if (JsonText(status, "success_yn") == "Y") {
      const std::optional<int> world = engine::TryParseInt32(JsonText(status, "region_id"));
      const std::optional<int> stage = engine::TryParseInt32(JsonText(status, "stage_id"));
      const std::optional<int> num = engine::TryParseInt32(JsonText(status, "quest_num"));
      // All three numbers are needed. If one fails to parse, the completion is logged instead of
      // queued, and the lists are still requested.
      if (world && stage && num) {
        so.compQuestQue.push_back(
            std::make_shared<CompQuestInfo>(CompQuestInfo{.worldidx = *world,
                                                          .stageidx = *stage,
                                                          .questnum = *num,
                                                          .main_yn = "Y",
                                                          .quest_id = questId,
                                                          .quest_seq = "-1",
                                                          .squest_id = "-1",
                                                          .m_RewardGold = JsonText(status, "reward_gold"),
                                                          .m_RewardCash = JsonText(status, "reward_cash")}));
      } else {
        engine::Log::Error("quest_exec_ok: quest " + questId +
                           " names no numbered region, stage and quest; its completion is not shown");
      }
    }
  }
  // A daily quest's success queues nothing: the progress answer counts it.
  QuestPackets::SendQuestInfo();
  QuestPackets::SendQuestStage();
}

void RecvQuestCompleteOK(const PacketReply& r) {
  const char* id = "quest_complete_ok";
  RequireMembers(r.Json(), id, {"lvl_up", "prod_lvl_up"});
  SharedObject2& so = Session();
  if (GameObject* panel = GameObject::Find("PanelQuest")) {
    for (const char* child : {"PanelSideBlack", "Panel_daily", "Panel_Main1", "Panel_Main2",
                              "Panel_background", "popup_mainbasic"})
      scenelookup::SetActive(*panel, child, false);
    if (GameObject* popup = GameObject::Find("Popup_Quest")) scenelookup::SetActive(*popup, "Camera", false);
  }
  scenelookup::SetActive("Popup_Reword", "Camera", true);
  engine::Log::Debug("Quest_Reword popup true");
  // While g_FishLanding is set, popups are queued by name instead of opened. With both levels up,
  // "LevUpPopUp" enters the queue ahead of "LevShop".
  if (r.Str("lvl_up") == "Y") {
    so.levelUp = true;
    if (!so.g_FishLanding)
      Subsystems::Get<IRewards>().ShowLevelPopUp(false);
    else
      so.m_PopupList.push_back("LevUpPopUp");
  }
  if (r.Str("prod_lvl_up") == "Y") {
    if (so.g_FishLanding)
      so.m_PopupList.push_back("LevShop");
    else
      Subsystems::Get<IShop>().SendLevShop();
  }
  so.QuestCompPopup = false;
  // The lists are requested again only outside the fishing scene. Inside it, FishingReady is
  // called instead, provided InGameScreen is set and an Ingame exists.
  if (!Exists("Ingame")) {
    QuestPackets::SendQuestInfo();
    QuestPackets::SendQuestStage();
  } else if (so.InGameScreen) {
    if (Ingame* ingame = Ingame::Current()) ingame->FishingReady(false);
  }
  CharacterPackets::SendMainInfo(eScene::SCENE_QUEST_INFO);
  if (so.m_MainQuest == "Y") Subsystems::Get<ITutorial>().SendCurrentTutorial();
}

void Bind() {
  // Handlers are registered under a text name, so renaming a function does not change its key in
  // the table.
  DispatchTable::Bind("RecvQuestProgressOK", RecvQuestProgressOK);
  DispatchTable::Bind("RecvQuestStageOK", RecvQuestStageOK);
  DispatchTable::Bind("RecvStageQuestListOK", RecvStageQuestListOK);
  DispatchTable::Bind("RecvQuestExecOK", RecvQuestExecOK);
  DispatchTable::Bind("RecvQuestCompleteOK", RecvQuestCompleteOK);
}

}  // namespace questanswers
