/*
 * Applies the answers about a raid's records and rewards. The record answer refills the
 * SuperRaidRecordList window: old entries go, ranks and rewards are handed over, the single fields
 * and the shared fish state are set, and the window's build is started last. The claim answer asks
 * for the raid list and the main scene's data again and shows a popup. The reward list answer
 * builds the stage screen's grid in one go, with SetItemGrade and SetItemPartsName filling in
 * parts of each row. Both reward lists are sorted before they are shown.
 */
#include "progress/raid/RaidRecordAnswers.h"

#include <algorithm>
#include <vector>

#include "app/mainmenu/MainMenuPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/AnswerMember.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "progress/raid/ClickRaidFishListBtn.h"
#include "progress/raid/RaidRewardOrder.h"
#include "progress/raid/SuperRaidRecordList.h"

using engine::GameObject;
using engine::Log;

namespace raidrecordanswers {
namespace {

constexpr const char* kRaidButton = "Camera/Anchor/Panel_mainbutton/ButtonSuperRaid";
constexpr const char* kStageGrid = "Camera/Anchor_Raid/Raid_Item_List/UIPanel (Clipped View)/UIGrid";
constexpr const char* kRaidItem = "2D/Prefebs/Raid_Item";

/// The members of `list` that are blocks; a member that is no list reads as empty.
std::vector<nlohmann::json> Blocks(const nlohmann::json& answer, const char* key, const std::string& resId) {
  std::vector<nlohmann::json> out;
  const nlohmann::json& list = JsonMember(answer, key);
  if (!list.is_array()) {
    // A null member reads as empty without a log entry; any other value that is no list is logged
    // as well.
    if (!list.is_null()) Log::Error(resId + ": \"" + key + "\" is not a list; read as empty");
    return out;
  }
  out.reserve(list.size());
  for (const nlohmann::json& e : list)
    if (e.is_object()) out.push_back(e);
  return out;
}

void SetSprite(GameObject& root, const char* path, const std::string& name) {
  GameObject* obj = scenelookup::Required(root, path);
  auto* sprite = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr;
  if (sprite) sprite->spriteName = name;
}

void RecvSuperRaidRecordInfoOK(const PacketReply& r) {
  if (!GameObject::Find("UI")) return;
  SuperRaidRecordList* window = SuperRaidRecordList::Find();
  if (!window) return;
  // Cleared only once the window is found, and before any new data is handed to it.
  window->ClearEntries();
  const nlohmann::json& answer = r.Json();
  for (const nlohmann::json& e : Blocks(answer, "rank", r.res_id)) {
    // The values are matched to the record by position and all come from JsonText, so a changed
    // order here or in the struct could compile unnoticed and put a text in the wrong field.
    window->SetSuperRaidInfoData({JsonText(e, "rank"), JsonText(e, "deal"), JsonText(e, "char_id"),
                                  JsonText(e, "char_lvl"), JsonText(e, "friend_flag"),
                                  JsonText(e, "deal_cnt")});
  }
  for (const nlohmann::json& e : Blocks(answer, "reward_list", r.res_id)) {
    window->SetSuperRaidRewardData({JsonText(e, "reward_type"), JsonText(e, "reward_id"),
                                    JsonText(e, "reward_qty"), JsonText(e, "parts"), JsonText(e, "req_lvl"),
                                    JsonText(e, "item_grade")});
  }
  std::stable_sort(window->m_SuperRaidRewardList.begin(), window->m_SuperRaidRewardList.end(),
                   [](const SuperRaidRewardInfoData& a, const SuperRaidRewardInfoData& b) {
                     // The comparison gives a negative, zero or positive number, while the sort
                     // wants a plain "goes before". Testing with <= would make two equal rewards
                     // each go before the other, which std::stable_sort does not allow. Ties keep
                     // the order of the answer.
                     return SortSuperRaidRewardList(a, b) < 0;
                   });
  const nlohmann::json& info = JsonMember(answer, "info");
  const nlohmann::json& chum = JsonMember(answer, "chum");
  window->m_CurSec = JsonText(info, "remain_sec");
  window->m_MaxSec = JsonText(info, "max_sec");
  window->m_RewardYN = JsonText(info, "enable_reward_yn");
  window->m_OwnerID = JsonText(info, "owner_id");
  window->m_FishHeight = JsonText(info, "height");
  window->m_FishID = JsonText(info, "fish_id");
  window->m_CastingType = JsonText(chum, "casting_type");
  window->m_ChumID = JsonText(chum, "chum_id");
  window->m_ChumGrade = JsonText(chum, "item_grade");
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_SuperRaidFishID = window->m_FishID;
  so.g_CurClickRaidFishGrade = JsonText(info, "grade");
  // These calls come last, when the window's lists and fields and the shared fish id and grade are
  // all in place.
  window->SetRaidFishInfo();
  window->InitList();
  window->CreateStart();
}

void RecvSuperRaidRewardOK(const PacketReply&) {
  GameObject* ui = scenelookup::Required("UI");
  if (!ui) return;
  // A missing raid button skips only the new list request; the main scene request and the popup
  // still follow.
  if (GameObject* button = scenelookup::Required(*ui, kRaidButton)) {
    if (auto* raids = scenelookup::RequiredComponent<ClickRaidFishListBtn>(*button, "ClickRaidFishListBtn"))
      raids->SetRaidListInMenu();
  }
  MainMenuPackets::SendMainSceneInfo(eScene::SCENE_MAIN_MENU);
  scenelookup::SetActive(*ui, "Camera/Anchor/Window Root_Request/UIPanel (Window)/popup_RewardComp", true);
}

void RecvRaidRewardList(const PacketReply& r) {
  GameObject* grid = scenelookup::Required("UI Root (2DStageSelect)", kStageGrid);
  if (!grid) return;
  // The old rows go before the answer is read, so an answer without a usable list leaves the grid
  // empty.
  engine::DestroyChildren(grid);
  grid->SetActive(false);
  grid->SetActive(true);
  std::vector<nlohmann::json> rewards = Blocks(r.Json(), "reward_list", r.res_id);
  // Sorted before the rows are made, so the row named "0" holds the first reward in display order,
  // "1" the second, and so on.
  std::stable_sort(rewards.begin(), rewards.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
    return SortRaidItemList(a, b) < 0;
  });
  const engine::Template tmpl = engine::LoadTemplate(kRaidItem);
  for (size_t i = 0; i < rewards.size(); ++i) {
    const nlohmann::json& reward = rewards[i];
    GameObject* row = engine::Instantiate(tmpl, grid, std::to_string(i));
    if (!row) return;
    row->transform.SetLocalPosition({0, 0, 0});
    row->transform.SetLocalScale({1, 1, 1});
    const std::string id = JsonText(reward, "reward_id");
    GlobalFunc::SetIcon(row, id, "0");
    SetSprite(*row, "Sprite (itembox_normal)",
              GlobalFunc::GetGradeIconByGrade(JsonText(reward, "item_grade")));
    scenelookup::SetLabel(*row, "LabelNowLv", JsonText(reward, "req_lvl"));
    scenelookup::SetLabel(*row, "LabelItemName", GlobalFunc::GetItemNameByItemID(id));
    // Grade and part are passed as optionals, so that the helpers can tell a missing field from a
    // value they do not know.
    SetItemGrade(*row, AnswerMember(reward, "item_grade"));
    SetItemPartsName(*row, AnswerMember(reward, "parts"));
  }
  // Laid out once, after the last row is in place. The scroll reset that follows is a coroutine
  // and runs on the answer's analyzer, since this handler is a free function with no object of its
  // own to start it on.
  if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  r.analyzer.StartCoroutine(r.analyzer.ResetScrollViewPosition(grid));
  SharedObject2::GetInstance()->ResetGrid(grid);
}

}  // namespace

void SetItemGrade(GameObject& penal, const std::optional<std::string>& grade) {
  GameObject* mark = scenelookup::Required(penal, "SpriteGrade");
  if (!mark) return;
  mark->SetActive(true);
  if (!grade) return;
  // The marks are in the order of the grade codes, which is not the order of worth used for
  // sorting: "1" is legend, "2" rare and "3" unique.
  static constexpr const char* kMarks[] = {"grade_normal", "grade_legend", "grade_rare", "grade_unique"};
  // Only a single character from '0' to '3' passes, which keeps the index inside the table: "2"
  // gives index 2, "grade_rare". The size is tested first, so an empty grade is rejected before
  // its first character is read.
  if (grade->size() != 1 || (*grade)[0] < '0' || (*grade)[0] > '3') return;
  if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*mark, "UISprite"))
    sprite->spriteName = kMarks[(*grade)[0] - '0'];
}

void SetItemPartsName(GameObject& obj, const std::optional<std::string>& partsNum) {
  GameObject* label = scenelookup::Required(obj, "LabelParts");
  if (!label) return;
  label->SetActive(true);
  if (!partsNum) return;
  // The part names are texts 48 to 56, then 58 for "9" and 23 for "10".
  static constexpr const char* kTexts[] = {"48", "49", "50", "51", "52", "53", "54", "55", "56", "58", "23"};
  static constexpr const char* kParts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  for (size_t i = 0; i < std::size(kParts); ++i) {
    // Compared as text, not as a number, so "07" does not match "7" and leaves the label as it is.
    if (*partsNum == kParts[i]) {
      scenelookup::SetLabel(*label, CConvertKorean::GetText(kTexts[i]));
      return;
    }
  }
}

void Bind() {
  DispatchTable::Bind("RecvSuperRaidRecordInfoOK", RecvSuperRaidRecordInfoOK);
  DispatchTable::Bind("RecvSuperRaidRewardOK", RecvSuperRaidRewardOK);
  DispatchTable::Bind("RecvRaidRewardList", RecvRaidRewardList);
}

}  // namespace raidrecordanswers
