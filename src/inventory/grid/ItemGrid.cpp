/*
 * Rebuilds a my-info grid from the lists held by MyItemdataSetting. The equipment, supply and
 * coupon builders share one path: check the grid and the list holder, empty the grid, then add and
 * fill a block per listed record, worn ones left out. Equipment and supplies hand over to
 * CreateEmptySlot and CreateExtendInven, in that order, because the latter also refreshes and lays
 * out the finished grid; the coupon builder pads and lays out by itself. Equipment and supply
 * blocks receive a CPrefabInfo and a CMyItemPanelSelect, so a block keeps its own identity after
 * the loop has moved on.
 */
#include "inventory/grid/ItemGrid.h"

#include <cstdint>

#include "character/basic/CharacterInfoEx.h"
#include "character/lists/MyItemdataSetting.h"
#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "inventory/grid/CPrefabInfo.h"
#include "inventory/myinfo/WornSlots.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "inventory/popups/CMyInfoInveMenu.h"
#include "inventory/popups/CMyItemPanelSelect.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using kitui::SetText;
using kitui::Show;

namespace itemgrid {

namespace {

constexpr int kCouponRows = 5;

// The block's direct child; a template that lacks it is logged once and the step skipped.
GameObject* Child(GameObject& block, const char* name) {
  GameObject* child = block.FindChild(name);
  if (!child) kitui::WarnOnce(std::string("my-info grid: a block has no \"") + name + "\"; skipped");
  return child;
}

void SetSprite(GameObject& block, const char* name, const std::string& sprite) {
  GameObject* obj = Child(block, name);
  if (auto* s = obj ? obj->GetComponent<engine::UISprite>() : nullptr) s->spriteName = sprite;
}

void Text(GameObject& block, const char* name, const std::string& text) { SetText(Child(block, name), text); }
void Shown(GameObject& block, const char* name, bool shown) { Show(Child(block, name), shown); }

GameObject* Add(GameObject& grid, const char* path, const std::optional<std::string>& name = std::nullopt) {
  return AddBlock(grid, path, name);
}

GameObject* Checked(GameObject* grid) {
  if (!grid) kitui::WarnOnce("my-info grid: no grid object; the list is not drawn");
  return grid;
}

void Prepare(GameObject& grid) { engine::DestroyChildren(&grid); }

void Refresh(GameObject& grid) {
  grid.SetActive(false);
  grid.SetActive(true);
}

// Comes after the last block is added, since the layout has to place them all; a grid without a
// UIGrid component still gets ResetGrid.
void Relayout(GameObject& grid) {
  if (auto* layout = grid.GetComponent<engine::UIGrid>()) layout->repositionNow = true;
  SharedObject2::GetInstance()->ResetGrid(&grid);
}

int Number(const engine::OptString& text, const char* what) {
  return text ? wornslot::Number(*text, what) : 0;
}

void Grades(GameObject& block, const std::string& grade) {
  SetSprite(block, "Sprite (itembox_normal)", cMyRoomPanel::GetGradeIcon(grade));
  SetSprite(block, "SpriteGrade", cMyRoomPanel::GradeName(grade));
}

void FillItem(GameObject& block, const MyItemData& d, int level) {
  Shown(block, "Icon_repair", wornslot::Number(d.m_CurDur, "grid durability") < 4);
  Text(block, "NowDur", d.m_CurDur);
  Text(block, "MaxDur", d.m_MaxDur);
  Grades(block, d.m_ItemGrade);
  Text(block, "LabelParts", GetItemPartsName(d.m_Parts));
  Text(block, "LabelDesc", GetItemName(d.m_ItemID, d.m_Parts));
  // The synth level is compared as text and then becomes part of the sprite name: "2" selects
  // "Icon_GlobalSynth2", while "0" hides the star.
  const bool synth = d.m_Synth_lvl != "0";
  Shown(block, "Sprite (Icon_Synth_Star)", synth);
  if (synth) SetSprite(block, "Sprite (Icon_Synth_Star)", "Icon_GlobalSynth" + d.m_Synth_lvl);
  // Only a level below the requirement turns red: for a level 12 item, a level 10 character sees
  // "[FF0000]12[-]" and a level 12 character sees white. The "[-]" closes the colour tag in both
  // labels.
  const char* colour = level < wornslot::Number(d.m_ReqLev, "grid required level") ? "[FF0000]" : "[ffffff]";
  Text(block, "LabelLVFix", std::string(colour) + "Lv.[-]");
  Text(block, "LabelLV", colour + d.m_ReqLev + "[-]");
  const bool enchanted = d.m_EnchantLev != "0";
  Shown(block, "Enchant", enchanted);
  if (enchanted) Text(block, "Enchant", "+" + d.m_EnchantLev);
  if (d.m_GrowOrEnch == "G") {
    const bool max = d.m_Growth == d.m_MaxGrowth;
    Shown(block, "Label_num", !max);
    Shown(block, "Label_text", !max);
    Shown(block, "Sprite (icon_max)", max);
    if (!max) Text(block, "Label_num", d.m_Growth);
  } else {
    Shown(block, "Label_num", false);
    Shown(block, "Label_text", false);
  }
  GlobalFunc::SetIcon(&block, d.m_ItemID, "0");
  auto* info = block.AddComponent<CPrefabInfo>();
  info->mID = d.m_ItemID;
  info->mSeq = d.m_IssueSeq;
  info->mCategory = d.m_Parts;
  info->EnchantLv = d.m_EnchantLev;
  info->m_ItemType = 1;
  block.AddComponent<CMyItemPanelSelect>();
}

void FillSupply(GameObject& block, const MyItemSupplyData& d) {
  Shown(block, "NowDur", false);
  Shown(block, "MaxDur", false);
  // With the two durability labels hidden, the separator label carries the stock: "20" prints as
  // it is, and "-1" is replaced by text 14.
  Text(block, "DurSlash", d.m_ItemQty == "-1" ? CConvertKorean::GetText("14") : d.m_ItemQty);
  Grades(block, d.m_ItemGrade);
  Text(block, "LabelParts", GetItemPartsName(d.m_ItemParts));
  Text(block, "LabelLV", d.m_ReqLev);
  Text(block, "LabelDesc", GetItemName(d.m_ItemID, d.m_ItemParts));
  for (const char* hidden : {"Enchant", "Label_num", "Label_text"}) Shown(block, hidden, false);
  auto* info = block.AddComponent<CPrefabInfo>();
  info->mID = d.m_ItemID;
  info->mCategory = d.m_ItemParts;
  info->m_ItemType = 2;
  block.AddComponent<CMyItemPanelSelect>();
  GlobalFunc::SetIcon(&block, d.m_ItemID, "0");
}

// Coupon blocks get neither CPrefabInfo nor CMyItemPanelSelect, so the selection wired up for
// items and supplies is not attached to them. Level, part and grade are fixed; the record supplies
// just id, name and quantity.
void FillCoupon(GameObject& block, const MyItemCouponData& d) {
  Shown(block, "NowDur", false);
  Shown(block, "MaxDur", false);
  Text(block, "DurSlash", d.m_CouponQty);
  Text(block, "LabelDesc", d.m_CouponName);
  for (const char* hidden : {"Enchant", "Label_num", "Label_text"}) Shown(block, hidden, false);
  Text(block, "LabelLV", "1");
  Shown(block, "LabelParts", true);
  Text(block, "LabelParts", CConvertKorean::GetText("23"));
  Shown(block, "SpriteGrade", true);
  SetSprite(block, "SpriteGrade", "grade_normal");
  GlobalFunc::SetIcon(&block, d.m_CouponID, "0");
}

// Supply and coupon blocks keep the copy's own name after their index.
void NameByIndex(GameObject& block, int index) { block.SetName(std::to_string(100 + index) + block.name()); }

// All the blocks of one run share a name, so they stay together in a name-sorted grid. The first
// failed copy ends the run, since the remaining copies use the same template.
void AddEmpty(GameObject& grid, std::int64_t count, const std::string& name) {
  for (std::int64_t n = 0; n < count; ++n) {
    if (!Add(grid, kEmptyBlock, name)) return;
  }
}

}  // namespace

GameObject* AddBlock(GameObject& grid, const char* path, const std::optional<std::string>& name) {
  engine::Template tmpl = engine::LoadTemplate(path);
  GameObject* block = tmpl ? engine::Instantiate(tmpl, &grid, name) : nullptr;
  if (!block) return nullptr;
  block->transform.SetLocalPosition({0, 0, 0});
  block->transform.SetLocalScale({1, 1, 1});
  return block;
}

// A null grid or a missing list holder returns before Prepare, so the blocks already drawn stay. A
// block that cannot be made ends the item loop, yet the slot and offer steps still run.
void CreateItemPenal(GameObject* grid, const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!Checked(grid) || !setting) return;
  Prepare(*grid);
  CharacterInfoEx* character = CharacterInfoEx::Find();
  // Without a character the level is 0, so any item requiring level 1 or more is drawn red.
  const int level = character ? Number(character->lvl, "character level") : 0;
  const int count = setting->GetMyItemDataCnt();
  for (int i = 0; i < count; ++i) {
    const MyItemData& d = setting->m_MyItemList[static_cast<std::size_t>(i)];
    if (d.m_CurEquiped == "Y") continue;  // worn: its index still counts
    // The offset of 100 keeps indices 0 to 899 at three digits, so text order equals list order.
    // If index 1 is worn, its neighbours become "100_" and "102_" plus their item ids.
    GameObject* block = Add(*grid, kItemBlock, std::to_string(100 + i) + "_" + d.m_ItemID);
    if (!block) break;
    FillItem(*block, d, level);
  }
  CreateEmptySlot(grid, emptySlot);
  CreateExtendInven(grid, nextSlot);
}

void CreateSupplyItem(GameObject* grid, const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!Checked(grid) || !setting) return;
  Prepare(*grid);
  const int count = setting->GetMyItemSupplyDataCnt();
  for (int i = 0; i < count; ++i) {
    const MyItemSupplyData& d = setting->m_MyItemSupplyList[static_cast<std::size_t>(i)];
    if (d.m_CurEquiped == "Y") continue;
    GameObject* block = Add(*grid, kItemBlock);
    if (!block) break;
    // The copy is made without a name first, because the index goes in front of the name it
    // arrives with; index 3 gives the prefix "103".
    NameByIndex(*block, i);
    FillSupply(*block, d);
  }
  CreateEmptySlot(grid, emptySlot);
  CreateExtendInven(grid, nextSlot);
}

void CreateCuponItem(GameObject* grid) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!Checked(grid) || !setting) return;
  Prepare(*grid);
  const int count = setting->GetMyItemCouponDataCnt();
  for (int i = 0; i < count; ++i) {
    GameObject* block = Add(*grid, kItemBlock);
    if (!block) break;
    NameByIndex(*block, i);
    FillCoupon(*block, setting->m_MyItemCouponList[static_cast<std::size_t>(i)]);
  }
  // The suffix is the number of coupons, not of blanks: 2 coupons add three blocks named "yy2",
  // and 5 or more add none.
  if (count < kCouponRows) AddEmpty(*grid, kCouponRows - count, "yy" + std::to_string(count));
  Refresh(*grid);
  Relayout(*grid);
}

void CreateEmptySlot(GameObject* grid, const CurSlotInfo& data) {
  if (!Checked(grid)) return;
  // Widening to 64 bits keeps the subtraction from overflowing. Capacity 40 with 37 occupied gives
  // 3 blocks, each named "yy3"; more occupied than capacity goes negative and adds nothing.
  const std::int64_t free =
      std::int64_t{Number(data.m_Capacity, "slot capacity")} - Number(data.m_Occupied, "occupied slots");
  if (free >= 1) AddEmpty(*grid, free, "yy" + std::to_string(free));
}

void CreateExtendInven(GameObject* grid, const NextSlotData& data) {
  if (!Checked(grid)) return;
  Refresh(*grid);
  // Without a next slot level no offer is drawn, but the final layout below still happens, which
  // the item and supply builders rely on.
  if (data.m_SlotLev) {
    if (GameObject* block = Add(*grid, kPlusBlock, std::string("zzz9"))) {
      Text(*block, "LabelName", engine::TextOrEmpty(data.m_Desc));
      Text(*block, "LavelPrice", engine::TextOrEmpty(data.m_Price));
      Shown(*block, "Sprite (icon_cash)", false);
      Shown(*block, "Sprite (icon_gold)", false);
      Shown(*block, data.m_Currency == "0" ? "Sprite (icon_cash)" : "Sprite (icon_gold)", true);
      block->AddComponent<CMyInfoInveMenu>();
    }
  }
  Relayout(*grid);
}

std::string GetItemPartsName(const std::string& parts) {
  // The length test comes first so that reading the first character is valid and "10" or "11" is
  // not taken for "1". Code "5" gives 48 + 5, text 53.
  if (parts.size() != 1 || parts[0] < '0' || parts[0] > '8') return {};
  return CConvertKorean::GetText(std::to_string(48 + (parts[0] - '0')));
}

std::string GetItemName(const std::string& itemId, const std::string& parts) {
  using wornslot::IconTable;
  if (parts == "0" || parts == "4") return wornslot::ItemName(IconTable::Equip, itemId);
  if (parts == "1" || parts == "3") return wornslot::ItemName(IconTable::Supply, itemId);
  if (parts == "2") return wornslot::ItemName(IconTable::Bait, itemId);
  if (parts == "5" || parts == "6" || parts == "7" || parts == "8")
    return wornslot::ItemName(IconTable::Costume, itemId);
  return {};
}

}  // namespace itemgrid
