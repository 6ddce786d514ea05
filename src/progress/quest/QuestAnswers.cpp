#include "progress/quest/QuestAnswers.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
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

// The list `key` of the answer, each entry an object holding every member the handler reads;
// anything else throws before a list is touched, so the lists keep the last good answer.
const json& EntriesOf(const json& answer, const char* resId, const char* key,
                      std::initializer_list<const char*> members) {
  const auto list = answer.find(key);
  if (list == answer.end() || !list->is_array())
    throw std::runtime_error(std::string(resId) + ": no \"" + key + "\" list; the quest lists are kept");
  for (const json& entry : *list) {
    if (!entry.is_object())
      throw std::runtime_error(std::string(resId) + ": an entry of \"" + key +
                               "\" is not an object; the quest lists are kept");
    for (const char* member : members) {
      if (!entry.contains(member))
        throw std::runtime_error(std::string(resId) + ": an entry of \"" + key + "\" lacks \"" + member +
                                 "\"; the quest lists are kept");
    }
  }
  return *list;
}

void RequireMembers(const json& object, const char* resId, std::initializer_list<const char*> members) {
  for (const char* member : members) {
    if (!object.contains(member))
      throw std::runtime_error(std::string(resId) + ": no \"" + member + "\"; nothing changed");
  }
}

std::string CondOrNull(const json& e) {
  std::string cond = JsonText(e, "comp_cond");
  return cond.empty() ? "NULL" : cond;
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
  const json request = json::parse(*r.request, nullptr, false);
  if (!request.is_object()) return std::nullopt;
  StageKey key{JsonText(request, "region_id"), JsonText(request, "stage_id")};
  if (key.region.empty() || key.stage.empty()) return std::nullopt;
  return key;
}

int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

void RecvQuestProgressOK(const PacketReply& r) {
  const json& answer = r.Json();
  const char* id = "quest_in_progress_ok";
  const json& subs = EntriesOf(answer, id, "quest_in_progress_sub",
                               {"comp_type", "quest_seq", "success_yn", "squest_id", "comp_cond",
                                "immediate_cash", "curr_num", "comp_num", "reward_exp", "region_stage"});
  const json& mains =
      EntriesOf(answer, id, "quest_in_progress_main",
                {"success_yn", "region_id", "quest_num", "comp_type", "comp_cond", "reward_item_qty",
                 "comp_yn", "curr_num", "quest_id", "stage_id", "reward_item_grade"});
  SharedObject2& so = Session();
  QuestInfos::EnableSubQuestlist.clear();
  so.iQuestSub = 0;
  so.iQuestMain = 0;
  int succeeded = 0;
  for (const json& e : subs) {
    SubQuestInfo q{.quest_seq = JsonText(e, "quest_seq"),
                   .quest_id = JsonText(e, "squest_id"),
                   .exp = JsonText(e, "reward_exp"),
                   .skip_price = JsonText(e, "immediate_cash"),
                   .comp_type = JsonText(e, "comp_type"),
                   .comp_cond = CondOrNull(e),
                   .curr_num = JsonText(e, "curr_num"),
                   .comp_num = JsonText(e, "comp_num"),
                   .success = JsonText(e, "success_yn"),
                   .region_stage = JsonText(e, "region_stage")};
    if (q.success == "Y") {
      ++succeeded;
      ++so.iQuestSub;
    }
    QuestInfos::EnableSubQuestlist.push_back(std::move(q));
  }
  QuestInfos::EnableQuestlist.clear();
  RefreshQuestIcons();
  if (GameObject* panel = GameObject::Find("PanelQuest")) {
    if (auto* quest = scenelookup::RequiredComponent<Quest>(*panel, "Quest")) quest->SetDailyQuest();
  }
  for (const json& e : mains) {
    const std::string success = JsonText(e, "success_yn");
    QuestInfos::EnableQuestlist.push_back(
        EnableQuestInfo{.quest_id = JsonText(e, "quest_id"),
                        .region_id = JsonText(e, "region_id"),
                        .stage_id = JsonText(e, "stage_id"),
                        .quest_num = JsonText(e, "quest_num"),
                        .comp_type = JsonText(e, "comp_type"),
                        .comp_cond = CondOrNull(e),
                        .curr_num = JsonText(e, "curr_num"),
                        .m_RewardItemCnt = JsonText(e, "reward_item_qty"),
                        .m_RegionReward = JsonText(e, "comp_yn") == "N" && success == "Y" ? "Y" : "N",
                        .m_RewardGrade = JsonText(e, "reward_item_grade"),
                        .success = success});
    if (success == "Y") {
      ++succeeded;
      ++so.iQuestMain;
    }
  }
  ShowBadge(succeeded);
  RefreshQuestIcons();
  if (Exists("MainScene")) so.g_MainMenuQuestProgressPacketDone = true;
}

int GetRegionSortIdx(const std::string& strRegion) {
  static const std::array<const char*, 8> order = {"1", "2", "3", "4", "101", "102", "5", "6"};
  for (std::size_t i = 0; i < order.size(); ++i)
    if (strRegion == order[i]) return static_cast<int>(i);
  return 10000;
}

int SortQuest(const WorldComp& i1, const WorldComp& i2) {
  const int region = Compare(GetRegionSortIdx(i1.world), GetRegionSortIdx(i2.world));
  if (region != 0) return region;
  const std::optional<int> a = engine::TryParseInt32(i1.stage);
  const std::optional<int> b = engine::TryParseInt32(i2.stage);
  if (a && b) return Compare(*a, *b);
  // Stages that are no numbers come last, equal among themselves.
  return Compare(a ? 0 : 1, b ? 0 : 1);
}

void RecvQuestStageOK(const PacketReply& r) {
  const json& stages = EntriesOf(r.Json(), "quest_stage_ok", "quest_stage",
                                 {"stage_nm", "comp", "region_id", "stage_id", "all", "reward_enable"});
  std::vector<WorldComp>& list = QuestInfos::WorldComplist;
  list.clear();
  for (const json& e : stages) {
    const std::string all = JsonText(e, "all");
    const std::string comp = JsonText(e, "comp");
    list.push_back(WorldComp{.world = JsonText(e, "region_id"),
                             .stage = JsonText(e, "stage_id"),
                             .nm = LocalHelper::GetLangServer(JsonText(e, "stage_nm")).txt,
                             .comp_YN = all == comp && all != "0" ? "Y" : "N",
                             .m_RewardEnable = JsonText(e, "reward_enable"),
                             .comp = comp,
                             .all = all});
  }
  std::sort(list.begin(), list.end(),
            [](const WorldComp& a, const WorldComp& b) { return SortQuest(a, b) < 0; });
  if (Exists("MainScene")) Session().g_MainMenuQuestStagePacketDone = true;
}

void RecvStageQuestListOK(const PacketReply& r) {
  const json& quests = EntriesOf(r.Json(), "quest_list_ok", "quest_main",
                                 {"quest_num", "curr_yn", "success_yn", "comp_yn", "curr_num", "comp_num",
                                  "reward_item_qty", "reward_item_grade"});
  SharedObject2& so = Session();
  const StageKey chosen{std::to_string(so.curSelectWorldIdx), std::to_string(so.curSelectStageIdx)};
  // The rows of the stage the request named, whatever was chosen since.
  const StageKey asked = RequestedStage(r).value_or(chosen);
  for (const json& e : quests) {
    QuestInfo* row = QuestInfos::GetMainQuestInfo(asked.region, asked.stage, JsonText(e, "quest_num"));
    if (!row) continue;
    row->enable = JsonText(e, "curr_yn");
    row->success = JsonText(e, "success_yn");
    row->clear = JsonText(e, "comp_yn");
    row->curr_num = JsonText(e, "curr_num");
    row->comp_num = JsonText(e, "comp_num");
    row->m_RewardItemCnt = JsonText(e, "reward_item_qty");
    row->m_RewardItemGrade = JsonText(e, "reward_item_grade");
  }
  if (asked.region == chosen.region && asked.stage == chosen.stage) so.bStageQuestRecv = true;
}

void RecvQuestExecOK(const PacketReply& r) {
  const json& answer = r.Json();
  const char* id = "quest_exec_ok";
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
  so.m_MainQuest = mainYn;
  if (mainYn == "Y") {
    const std::string questId = JsonText(status, "quest_id");
    // An answer for a quest whose completion still waits changes nothing and asks for nothing.
    for (const auto& waiting : so.compQuestQue)
      if (waiting && waiting->quest_id == questId) return;
    if (JsonText(status, "success_yn") == "Y") {
      const std::optional<int> world = engine::TryParseInt32(JsonText(status, "region_id"));
      const std::optional<int> stage = engine::TryParseInt32(JsonText(status, "stage_id"));
      const std::optional<int> num = engine::TryParseInt32(JsonText(status, "quest_num"));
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
  DispatchTable::Bind("RecvQuestProgressOK", RecvQuestProgressOK);
  DispatchTable::Bind("RecvQuestStageOK", RecvQuestStageOK);
  DispatchTable::Bind("RecvStageQuestListOK", RecvStageQuestListOK);
  DispatchTable::Bind("RecvQuestExecOK", RecvQuestExecOK);
  DispatchTable::Bind("RecvQuestCompleteOK", RecvQuestCompleteOK);
}

}  // namespace questanswers
