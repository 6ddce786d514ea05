/*
 * Builds and refreshes one tab's grid of item blocks, with the Tab record saying which panel,
 * grid, template, item table and capacity to use. A refresh first drops the tab's old records from
 * the shared owned lists, which also zeroes the block count; a build then empties the grid, adds a
 * block per unworn item, hands worn ones to a callback and fills up with empty blocks. Layout is
 * requested at once or left as a flag that Update carries out. The owned lists and their index are
 * static and shared, so a change made here is seen by whatever else reads them.
 */
#include "inventory/controllers/ItemGridController.h"

#include <algorithm>

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/ui/Widgets.h"
#include "inventory/grid/CPrefabInfo.h"
#include "inventory/grid/ItemGrid.h"
#include "inventory/myinfo/WornSlots.h"
#include "inventory/popups/CMyInfoInveMenu.h"
#include "inventory/popups/CMyItemPanelSelect.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using L = MyInfoRecvItemList;

namespace {

GameObject* Part(GameObject& block, const char* name) { return kitui::Part(block, name); }

// The grade line follows the grade sprite; a legend or unknown grade has none.
std::string GradeLine(const std::string& gradeName) {
  // The input is the sprite name that GradeName gives, not the grade code, so the names here must
  // match those.
  if (gradeName == "grade_normal") return "line_normal";
  if (gradeName == "grade_rare") return "line_rare";
  if (gradeName == "grade_unique") return "line_unique";
  return {};
}

}  // namespace

std::string ItemGridController::GetGradeIcon(const std::string& greade) {
  if (greade == "2") return "itembox_rare";
  if (greade == "3") return "itembox_unique";
  return "itembox_normal";
}

void ItemGridController::Update() {
  if (!NeedReposition) return;
  // Cleared before the lookups, so a request that finds no screen or grid is given up and not
  // tried again every frame.
  NeedReposition = false;
  cMyRoomPanel* screen = Screen();
  if (GameObject* grid = screen ? TabGrid(*screen) : nullptr) RequestLayout(*grid);
}

void ItemGridController::RequestLayout(GameObject& grid) {
  if (auto* layout = grid.GetComponent<engine::UIGrid>()) {
    layout->repositionNow = true;
  } else {
    kitui::WarnOnce("my-info grids: " + grid.Path() + " lays nothing out; skipped");
  }
}

void ItemGridController::EmptyGrid(Ref cMyRoomPanel::*panel, const char* grid) {
  cMyRoomPanel* screen = Screen();
  if (GameObject* g = screen ? GridOf(screen->*panel, grid) : nullptr) engine::DestroyChildren(g);
}

GameObject* ItemGridController::AccessoryColumn(cMyRoomPanel& screen) {
  GameObject* acc = screen.Accesory.get();
  // Each step up may be missing; an accessory with no parent, or whose parent has none, gives
  // null.
  return acc && acc->parent() ? acc->parent()->parent() : nullptr;
}

cMyRoomPanel* ItemGridController::Screen() {
  cMyRoomPanel* screen = cMyRoomPanel::Find();
  if (!screen) kitui::WarnOnce("my-info grids: the my-info screen is not open; skipped");
  return screen;
}

GameObject* ItemGridController::TabGrid(cMyRoomPanel& screen) const {
  return GridOf(screen.*tab_.panel, tab_.grid);
}

GameObject* ItemGridController::GridOf(const Ref& panel, const char* grid) {
  if (!panel) {
    kitui::WarnOnce(std::string("my-info grids: no tab panel for ") + grid + "; skipped");
    return nullptr;
  }
  return kitui::Part(*panel, grid);
}

const TotalInfo& ItemGridController::RowOf(const std::string& itemId) const {
  // The result is a reference, so the empty row has to outlive the call.
  static const TotalInfo kNone;
  const SharedObject2& so = *SharedObject2::GetInstance();
  const std::vector<TotalInfo>& rows = so.*tab_.rows;
  const SharedObject2::TextTable& ids = so.*tab_.ids;
  auto it = ids.find(itemId);
  // The map gives a position as text: an id mapped to "3" reads the fourth row, while an id not in
  // the map reads the first.
  const int at = it == ids.end() ? 0 : Number(it->second, "item table row");
  // The negative test must come before the cast, which would turn -1 into a huge index.
  if (at < 0 || static_cast<std::size_t>(at) >= rows.size()) {
    kitui::WarnOnce("my-info grids: the item table has no row " + std::to_string(at) + "; shown empty");
    return kNone;
  }
  return rows[static_cast<std::size_t>(at)];
}

int ItemGridController::Number(const std::string& text, const char* what) {
  return wornslot::Number(text, what);
}

int ItemGridController::Number(const engine::OptString& text, const char* what) {
  return text ? Number(*text, what) : 0;
}

void ItemGridController::RePositionTab(bool deferred) {
  cMyRoomPanel* screen = Screen();
  if (!screen) return;
  GameObject* panel = (screen->*tab_.panel).get();
  // The marker decides only whether the panel is shown and scrolled back; the layout below is
  // requested for a hidden tab too.
  if (panel && IsShown(screen->*tab_.marker)) {
    panel->SetActive(true);
    if (auto* view = panel->GetComponent<engine::UIScrollView>()) view->ResetPosition();
  }
  if (deferred) {
    NeedReposition = true;
  } else if (GameObject* grid = TabGrid(*screen)) {
    RequestLayout(*grid);
  }
}

// `worn` must hold a function, since it is called untested, while `noted` may be empty. The block
// count is not reset here but in the Drop methods, so building twice without a drop counts the
// blocks twice.
void ItemGridController::BuildFromOwnedItems(
    cMyRoomPanel& screen, const std::vector<int>& parts, const std::function<void(const Owned&)>& worn,
    const std::function<void(const MyInfoRecvItemInfo&, int)>& noted) {
  GameObject* grid = TabGrid(screen);
  if (!grid) return;
  engine::DestroyChildren(grid);
  for (const MyInfoRecvItemInfo& item : L::LMyInfoRecvItemList) {
    const int part = Number(item.m_Parts, "part code");
    // Comes before the part filter, so the callback also sees records that belong to other tabs.
    if (noted) noted(item, part);
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) continue;
    const TotalInfo& row = RowOf(item.ItemID);
    if (item.IsEquip == "Y") {
      // The record passed holds references into the owned list and the item table; the callback
      // must copy what it keeps and must not change that list, which is being walked.
      worn({item, part, row});
      continue;
    }
    GameObject* block = AddBlock(*grid, tab_.blockTemplate, item.ItemID);
    // All blocks use the same template, so if one cannot be made the rest are not tried. The steps
    // after the loop still run.
    if (!block) break;
    kitui::SetText(Part(*block, "NowDur"), item.durability);
    kitui::SetText(Part(*block, "MaxDur"), item.MaxDurability);
    kitui::SetText(Part(*block, "LabelDesc"), engine::TextOrEmpty(row.KName));
    kitui::SetText(Part(*block, "LabelLV"), item.RequireLV);
    if (tab_.mineMark) {
      // The equipment block draws inside the list's panel, not one of its own.
      if (auto* own = block->GetComponent<engine::UIPanel>()) engine::Destroy(own);
      kitui::Show(Part(*block, "Sprite (txt_mine)"), item.Bind == "1");
    }
    Attach(*block, item.ItemID, item.IssueSeq, item.m_Parts, item.EnchantLV);
    DrawGrade(*block, item.ItemGrade, tab_.gradeLineMayBeAbsent);
    DrawKindIcon(*block, part, engine::TextOrEmpty(row.ItemIcon));
    ++ChildCount;
  }
  // The number comes from the capacity record and not from the blocks just built, so worn items
  // take up room only as far as that record counts them.
  AddEmptyBlocks(*grid, tab_.blockTemplate, FreeSlots(), tab_.hiddenInEmpty, true);
  RequestLayout(*grid);
}

GameObject* ItemGridController::AddBlock(GameObject& grid, const char* blockTemplate,
                                         const std::string& name) {
  return itemgrid::AddBlock(grid, blockTemplate, name);
}

void ItemGridController::DrawGrade(GameObject& block, const std::string& grade, bool lineMayBeAbsent) {
  const std::string name = cMyRoomPanel::GradeName(grade);
  SetSprite(Part(block, "SpriteGrade"), name);
  GameObject* line = lineMayBeAbsent ? block.FindChild("GradeLine") : Part(block, "GradeLine");
  // A template without the line keeps its grade sprite and loses nothing else.
  if (!line) return;
  line->SetActive(false);
  line->SetActive(true);
  // For a grade outside the three known names the sprite name becomes empty, while the line object
  // itself stays active.
  SetSprite(line, GradeLine(name));
}

void ItemGridController::DrawKindIcon(GameObject& block, int part, const std::string& icon) const {
  // Hiding comes first because the icon shown may be one of those hidden. A part with no entry in
  // the icon table ends with the hidden ones still hidden.
  for (const char* child : tab_.hiddenInItem) kitui::Show(Part(block, child), false);
  for (const KindIcon& k : tab_.icons) {
    if (k.part != part) continue;
    GameObject* shown = Part(block, k.child);
    kitui::Show(shown, true);
    SetSprite(shown, icon);
  }
}

void ItemGridController::Attach(GameObject& block, const std::string& id, const std::string& seq,
                                const std::string& category, const std::string& enchant) {
  // Components are added without looking for existing ones, so this is to run once per block.
  block.AddComponent<CMyItemPanelSelect>();
  auto* info = block.AddComponent<CPrefabInfo>();
  info->mID = id;
  info->mSeq = seq;
  info->mCategory = category;
  info->EnchantLv = enchant;
}

int ItemGridController::FreeSlots() const {
  // Subtracted as long long so that extreme counts cannot overflow. Capacity 50 with 12 occupied
  // gives 38; 12 with 50 occupied gives -38, which the clamp turns into 0. The upper bound keeps
  // the result within int.
  const long long free = static_cast<long long>(Number(tab_.capacity->mMaxInventory, "inventory capacity")) -
                         Number(tab_.capacity->mOccupyInventory, "occupied slots");
  return static_cast<int>(std::clamp(free, 0LL, 1LL << 30));
}

void ItemGridController::AddEmptyBlocks(GameObject& grid, const char* blockTemplate, int count,
                                        const Children& hidden, bool refreshGrid) {
  if (refreshGrid) {
    grid.SetActive(false);
    grid.SetActive(true);
  }
  for (int i = 0; i < count; ++i) {
    GameObject* block = AddBlock(grid, blockTemplate, "yyy" + std::to_string(i));
    if (!block) return;
    for (const char* child : hidden) kitui::Show(Part(*block, child), false);
    // A template may bring its own click handler; an empty block must not keep it.
    if (auto* select = block->GetComponent<CMyItemPanelSelect>()) engine::Destroy(select);
    // Empty blocks count as well: 5 items and 38 free slots make 43.
    ++ChildCount;
  }
}

// The slot row must have `id` and `slot` set, as both are used untested; the other pointers may be
// null and their step is then skipped.
void ItemGridController::ShowWorn(cMyRoomPanel& screen, const WornSlot& w, bool marked,
                                  const WornItem& item) {
  *w.id = item.id;
  if (w.seq) *w.seq = item.seq;
  if (w.enchant) *w.enchant = item.enchant;
  const Ref& slot = screen.*w.slot;
  if (marked && w.showWhileMarked) {
    kitui::Show(slot.get(), true);
    if (const Ref* column = w.column ? &(screen.*w.column) : nullptr; column && *column)
      kitui::Show(kitui::Part(**column, "PanelDur"), true);
  }
  // The two "only while marked" switches are separate: with both off, grade and box are updated
  // even while the tab is hidden.
  if (w.grade && (marked || !w.gradeOnlyWhileMarked)) SharedObject2::GetInstance()->*w.grade = item.grade;
  if (w.gradeBox && (marked || !w.boxOnlyWhileMarked))
    SetSprite(screen.*w.gradeBox, GetGradeIcon(item.grade));
  SetSprite(slot, engine::TextOrEmpty(item.row.ItemIcon));
}

void ItemGridController::ShowWorn(cMyRoomPanel& screen, const std::vector<WornSlot>& slots, bool marked,
                                  const Owned& o) {
  // A part with no row in `slots` is passed over without a log line.
  if (const WornSlot* slot = SlotOf(slots, o.part))
    ShowWorn(screen, *slot, marked,
             {o.item.ItemID, o.item.IssueSeq, o.item.EnchantLV, o.item.ItemGrade, o.row});
}

const ItemGridController::WornSlot* ItemGridController::SlotOf(const std::vector<WornSlot>& slots, int part) {
  for (const WornSlot& w : slots)
    if (w.part == part) return &w;
  return nullptr;
}

void ItemGridController::SetSprite(GameObject* obj, const std::string& sprite) {
  if (auto* s = obj ? obj->GetComponent<engine::UISprite>() : nullptr) {
    s->spriteName = sprite;
  } else if (obj) {
    kitui::WarnOnce("my-info grids: " + obj->Path() + " shows no sprite; skipped");
  }
}

void ItemGridController::SetSprite(const Ref& obj, const std::string& sprite) {
  if (!obj) {
    kitui::WarnOnce("my-info grids: a worn-slot object is not bound in the scene; skipped");
    return;
  }
  SetSprite(obj.get(), sprite);
}

// Walks from the end so that a removal does not shift records still to be visited. Index entries
// hold list positions as text and are renumbered before the record leaves the list, since the
// renumbering loop relies on the old positions.
void ItemGridController::DropOwnedItems(const PartText& dropped) {
  ChildCount = 0;
  auto& list = L::LMyInfoRecvItemList;
  auto& index = L::mHtMyItemList;
  for (std::size_t n = list.size(); n-- > 0;) {
    if (n >= list.size()) continue;
    const MyInfoRecvItemInfo item = list[n];
    if (!dropped(item.m_Parts)) continue;
    if (auto own = index.find(item.IssueSeq); own != index.end()) {
      // Every later record moves up one place.
      const long long from =
          std::max(0LL, static_cast<long long>(Number(own->second, "item index entry")) + 1);
      // With A, B and C at "0", "1" and "2", dropping B starts at position 2 and sets C to "1",
      // its place once B is gone.
      for (std::size_t j = static_cast<std::size_t>(from); j < list.size(); ++j) {
        auto entry = index.find(list[j].IssueSeq);
        if (entry == index.end()) continue;
        entry->second = std::to_string(static_cast<long long>(Number(entry->second, "item index entry")) - 1);
      }
      index.erase(item.IssueSeq);
      // Kept in step with the index: it goes down only when an entry was really removed.
      --L::hashIndex;
    } else {
      kitui::WarnOnce(
          "my-info grids: an owned item missing from the item index is dropped without renumbering");
    }
    // Found by value, so of two equal records the earlier goes first; the later one then moves
    // down to the place the loop looks at next.
    list.erase(std::find(list.begin(), list.end(), item));
  }
}

void ItemGridController::DropOwnedSupplies(const PartText& dropped) {
  ChildCount = 0;
  auto& list = L::m_MyInfoRecvSupplyItemList;
  for (std::size_t n = list.size(); n-- > 0;) {
    if (n >= list.size()) continue;
    const MyInfoRecvSupplyItemInfo supply = list[n];
    if (dropped(supply.m_Parts)) list.erase(std::find(list.begin(), list.end(), supply));
  }
}

ItemGridController::PartText ItemGridController::PartsFromTo(int low, int high) {
  // The bounds are captured by value, so the test may be kept after this call. Both ends count: 3
  // to 5 takes "3" and "5" but not "6".
  return [low, high](const std::string& part) {
    const int n = Number(part, "part code");
    return n >= low && n <= high;
  };
}

void ItemGridController::CreateExtendInven() {
  const InventoryInfo& capacity = *tab_.capacity;
  // An absent description still gets its block, with an empty name.
  if (capacity.mNextDesc && capacity.mNextDesc->empty()) return;
  cMyRoomPanel* screen = Screen();
  GameObject* grid = screen ? TabGrid(*screen) : nullptr;
  if (!grid) return;
  ++ChildCount;
  GameObject* block = AddBlock(*grid, itemgrid::kPlusBlock, tab_.extendName);
  if (!block) return;
  kitui::SetText(Part(*block, "LabelName"), engine::TextOrEmpty(capacity.mNextDesc));
  kitui::SetText(Part(*block, "LavelPrice"), engine::TextOrEmpty(capacity.mNextPrice));
  GameObject* cash = Part(*block, "Sprite (icon_cash)");
  GameObject* gold = Part(*block, "Sprite (icon_gold)");
  kitui::Show(cash, false);
  kitui::Show(gold, false);
  // Both icons were hidden above, so just one shows: "0" gives cash, and any other currency, an
  // absent one too, gives gold.
  kitui::Show(capacity.mNextCurrncy == "0" ? cash : gold, true);
  block->AddComponent<CMyInfoInveMenu>();
}
