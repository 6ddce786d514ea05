/*
 * Turns the list answer into rows under the book's grid. The old rows are destroyed, then one row
 * is made per entry, with its values kept in an indexComp so that a later click can show them
 * without a request. The chosen row is highlighted and its values go to the detail panel. A bad
 * entry throws, and the handler's catch ends the build there.
 */
#include "progress/collection/book/RecvCollectionList.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"
#include "progress/collection/book/SelectIndex.h"
#include "progress/collection/book/SelectIndexInfo.h"
#include "progress/collection/book/indexComp.h"

using engine::GameObject;

namespace collectionanswers {
namespace {

constexpr const char* kRow = "2D/Prefebs/indexbook_index";
constexpr const char* kGrid = "Camera/IndexAnchor/main_list/Scroll View/UIGrid";

// The answer's names and descriptions are keys, looked up here for the text to show.
std::string ServerText(const std::string& key) { return LocalHelper::GetLangServer(key).txt; }

// Counts and amounts stay text, because the labels show them as they are and Complete() compares
// them as written.
indexComp& AddValues(GameObject& row, const nlohmann::json& entry) {
  indexComp& values = *row.AddComponent<indexComp>();
  values.IndexName = ServerText(JsonText(entry, "collection_nm"));
  values.Desc = ServerText(JsonText(entry, "desc"));
  values.Now = JsonText(entry, "curr_collect");
  values.Max = JsonText(entry, "max_collect");
  values.Gold = JsonText(entry, "reward_gold");
  values.m_Cash = JsonText(entry, "reward_cash");
  values.Exp = JsonText(entry, "reward_exp");
  values.Item = JsonText(entry, "reward_item_id");
  values.m_EnableReward = JsonText(entry, "enable_reward");
  values.m_ItemGrade = JsonText(entry, "reward_grade");
  values.m_ItemRewardCnt = JsonText(entry, "reward_item_qty");
  return values;
}

// There are three outcomes. "3" of "10" shows the counts; "10" of "10" with m_EnableReward "Y"
// shows the reward icon; "10" of "10" without it shows the complete mark. An incomplete row does
// not touch the reward icon, which keeps the template's state.
void ShowProgress(GameObject& row, const indexComp& values) {
  const bool complete = values.Complete();
  for (const char* label : {"LabelNowFish", "LabelMaxfish", "LabelSlash"})
    scenelookup::SetActive(row, label, !complete);
  scenelookup::SetActive(row, "Sprite (txt_complete)", complete && values.m_EnableReward != "Y");
  if (complete) {
    scenelookup::SetActive(row, "Sprite (icon_reward)", values.m_EnableReward == "Y");
  } else {
    scenelookup::SetLabel(row, "LabelNowFish", values.Now);
    scenelookup::SetLabel(row, "LabelMaxfish", values.Max);
  }
}

void AddRow(const engine::Template& tmpl, GameObject& grid, const nlohmann::json& entry, bool first) {
  if (!entry.is_object()) throw std::runtime_error("an entry of collection_list is not an object");
  const std::string id = JsonText(entry, "collection_id");
  // The row is named after the collection id. SelectIndex::OnClick reads that name back as the
  // chosen id, so renaming rows would break the selection and the requests built from it.
  GameObject* row = engine::Instantiate(tmpl, &grid, id);
  if (!row) throw std::runtime_error("no row from " + std::string(kRow));
  row->transform.SetLocalScale({1, 1, 1});
  row->transform.SetLocalPosition({0, 0, 0});
  SharedObject2& so = *SharedObject2::GetInstance();
  // A stored id keeps the same collection chosen when the list is rebuilt after a claim. The first
  // row stands in only while no id is stored; a stored id that is not in the list selects no row.
  const bool selected = id == so.IndexBookSelectObj || (first && so.IndexBookSelectObj.empty());
  if (selected) {
    SelectIndex::Highlight(*row, true);
    // The next click switches off the highlight of the row in `prev`, so the row lit here has to
    // be recorded there.
    SelectIndex::prev = row;
  }
  const std::string name = ServerText(JsonText(entry, "collection_nm"));
  scenelookup::SetLabel(*row, "LabelName", name);
  const indexComp& values = AddValues(*row, entry);
  ShowProgress(*row, values);
  if (!selected) return;
  if (SelectIndexInfo* detail = SelectIndexInfo::Find())
    detail->Show(values, SelectIndexInfo::Count::AfterRebuild);
  so.m_IndexBookName = name;
}

}  // namespace

void RecvCollectionList(const PacketReply& r) {
  GameObject* root = GameObject::Find("BackGround");
  GameObject* grid = root ? root->Child(kGrid) : nullptr;
  if (!grid) {
    engine::Log::Debug("collection_list_ok: the collection book was left before its answer; dropped");
    return;
  }
  // The old rows go before the answer's list is checked, so an answer without a valid list leaves
  // the grid empty.
  engine::DestroyChildren(grid);
  grid->SetActive(false);
  grid->SetActive(true);
  const nlohmann::json& list = JsonMember(r.Json(), "collection_list");
  try {
    if (!list.is_array()) throw std::runtime_error("no list \"collection_list\"");
    const engine::Template tmpl = engine::LoadTemplate(kRow);
    if (!tmpl) throw std::runtime_error("no template " + std::string(kRow));
    bool first = true;
    for (const nlohmann::json& entry : list) {
      AddRow(tmpl, *grid, entry, first);
      first = false;
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("RecvCollectionList() Error : ") + e.what());
    return;
  }
  if (auto* layout = scenelookup::RequiredComponent<engine::UIWidgetContainer>(*grid, "UIGrid"))
    layout->Reposition();
}

}  // namespace collectionanswers
