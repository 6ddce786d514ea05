/*
 * Builds two grids, one for fishing supplies and one for coupons. Supplies come from their own
 * received list, not from the owned items, so CreatePrefab walks that list itself instead of using
 * the shared build of the other tabs. Worn supplies go to the screen's slots and the rest become
 * blocks, followed by empty ones. Coupons have no worn state and simply get a block each. The two
 * refresh methods differ in which list they drop and in whether they ask for the supplies again.
 */
#include "inventory/controllers/cUseEquip.h"

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/requests/CharacterPackets.h"
#include "character/supply/useSelectInfo.h"
#include "character/ui/Widgets.h"
#include "data/CConvertKorean.h"

using engine::GameObject;

namespace {

using L = MyInfoRecvItemList;
using P = cMyRoomPanel;
using S = SharedObject2;
using U = useSelectInfo;

constexpr const char* kSupplyBlock = "2D/Prefebs/Myinfo_itemblock_supply";
constexpr const char* kCouponBlock = "2D/Prefebs/Myinfo_itemblock_Coupon";
constexpr int kCouponRows = 5;
// What an empty supply or coupon block hides.
const std::vector<const char*> kEmptyHidden = {"NowDur",    "MaxDur",   "DurSlash",   "SpriteGrade",
                                               "LabelDesc", "LabelLV",  "LabelLVFix", "ItemFishinggut",
                                               "ItemBait",  "ItemGbait"};

}  // namespace

cUseEquip::cUseEquip()
    : ItemGridController({.panel = &P::UsePanel,
                          .grid = "UIGrid2",
                          .marker = &P::OUse,
                          .blockTemplate = kSupplyBlock,
                          .extendName = "zzz",
                          .capacity = &U::inven,
                          .rows = &S::supplyListEx,
                          .ids = &S::HashSupplyEx,
                          .hiddenInItem = {"ItemFishinggut", "ItemBait", "ItemGbait"},
                          .icons = {{1, "ItemFishinggut"}, {2, "ItemBait"}, {3, "ItemGbait"}},
                          .hiddenInEmpty = kEmptyHidden}) {}

void cUseEquip::Awake() { U::init(); }

void cUseEquip::CreatePrefab() {
  // No sequence or enchant target is named here: supplies pass empty texts for those to ShowWorn.
  static const std::vector<WornSlot> kWorn = {
      {.part = 1,
       .id = &U::mLineName,
       .slot = &P::FishingLine,
       .showWhileMarked = true,
       .column = &P::oItemSlot2,
       .grade = &S::m_EquipMyItemLineGreade,
       .gradeOnlyWhileMarked = true,
       .gradeBox = &P::m_IconGrade2},
      {.part = 2,
       .id = &U::mBaitName,
       .slot = &P::Bait,
       .showWhileMarked = true,
       .column = &P::oItemSlot4,
       .grade = &S::m_EquipMyItemBaitGreade,
       .gradeBox = &P::m_IconGrade4},
      {.part = 3,
       .id = &U::mGBaitName,
       .slot = &P::GroundBait,
       .showWhileMarked = true,
       .column = &P::oItemSlot5,
       .grade = &S::m_EquipMyItemGBaitGreade,
       .gradeBox = &P::m_IconGrade5},
  };
  cMyRoomPanel* screen = Screen();
  // The grid is looked up before anything is changed, so a missing screen or grid leaves the slots
  // and the stored names as they were.
  GameObject* grid = screen ? TabGrid(*screen) : nullptr;
  if (!grid) return;
  // Slot 5 shows the ground bait here, not the accessory.
  kitui::Show(screen->Accesory.get(), false);
  // The column is shared with the accessory, whose durability would otherwise stay visible beside
  // the ground bait. cSkillEquip shows the panel again when it needs it.
  if (GameObject* column = AccessoryColumn(*screen)) kitui::Show(kitui::Part(*column, "PanelDur"), false);
  const bool marked = IsShown(screen->OEquip) || IsShown(screen->OUse);
  if (marked) screen->ShowUseDurability();
  // Emptied first so that a supply no longer worn does not keep its name from the previous build.
  for (std::string* s :
       {&U::mLineSeq, &U::mLineName, &U::mBaitName, &U::mBaitSeq, &U::mGBaitName, &U::mGBaitSeq})
    s->clear();
  // Unlike the other tabs' builds this one did not empty its grid first; a rebuild now replaces
  // the blocks instead of adding to them.
  engine::DestroyChildren(grid);
  for (const MyInfoRecvSupplyItemInfo& supply : L::m_MyInfoRecvSupplyItemList) {
    const int part = Number(supply.m_Parts, "part code");
    // Must come before SlotOf, whose result is dereferenced: kWorn has entries for 1, 2 and 3
    // only. A code such as 4 is skipped.
    if (part < 1 || part > 3) continue;
    const TotalInfo& row = RowOf(supply.m_ItemID);
    // A worn supply fills its slot and gets neither a block nor a place in ChildCount.
    if (supply.m_CurrEquiped == "Y") {
      static const std::string kNone;
      ShowWorn(*screen, *SlotOf(kWorn, part), marked,
               {supply.m_ItemID, kNone, kNone, supply.m_ItemGrade, row});
      continue;
    }
    GameObject* block = AddBlock(*grid, kSupplyBlock, supply.m_ItemID);
    // Ends the list but not the method: the empty blocks and the layout still follow.
    if (!block) break;
    kitui::Show(kitui::Part(*block, "MaxDur"), false);
    kitui::Show(kitui::Part(*block, "NowDur"), false);
    // The block has no separate quantity label, so the slash label between the two hidden
    // durability numbers carries it. A quantity of "-1" shows text 14, while "12" is shown as it
    // is.
    kitui::SetText(kitui::Part(*block, "DurSlash"),
                   supply.m_Qty == "-1" ? CConvertKorean::GetText("14") : supply.m_Qty);
    kitui::SetText(kitui::Part(*block, "LabelDesc"), engine::TextOrEmpty(row.KName));
    kitui::SetText(kitui::Part(*block, "LabelLV"), supply.m_ReqLev);
    DrawGrade(*block, supply.m_ItemGrade, false);
    DrawKindIcon(*block, part, engine::TextOrEmpty(row.ItemIcon));
    Attach(*block, supply.m_ItemID, "", supply.m_Parts, "");
    // Counted only once the block exists, and before the free slots are worked out below.
    ++ChildCount;
  }
  AddEmptyBlocks(*grid, kSupplyBlock, FreeSlots(), kEmptyHidden, true);
  RequestLayout(*grid);
}

void cUseEquip::CreateCouponPrefab() {
  cMyRoomPanel* screen = Screen();
  GameObject* grid = screen ? GridOf(screen->m_CouponPenal, "UIGrid5") : nullptr;
  if (!grid) return;
  engine::DestroyChildren(grid);
  const auto& coupons = L::m_MyCouponList;
  for (const MyCoupon& coupon : coupons) {
    GameObject* block = AddBlock(*grid, kCouponBlock, coupon.m_CouponID);
    if (!block) break;
    for (const char* hidden : {"MaxDur", "NowDur", "LabelLV", "LabelLVFix"})
      kitui::Show(kitui::Part(*block, hidden), false);
    kitui::SetText(kitui::Part(*block, "DurSlash"), coupon.m_CouponQty);
    // The coupon id doubles as the sprite name, so no table row is looked up.
    SetSprite(kitui::Part(*block, "ItemCoupon"), coupon.m_CouponID);
    kitui::SetText(kitui::Part(*block, "LabelDesc"), coupon.m_CouponName);
    Attach(*block, coupon.m_CouponID, "", "", "");
  }
  // Two coupons give 3 fillers; five or more give 0. Without the comparison, seven coupons would
  // give -2.
  const int fillers = coupons.size() < kCouponRows ? kCouponRows - static_cast<int>(coupons.size()) : 0;
  AddEmptyBlocks(*grid, kCouponBlock, fillers, kEmptyHidden, false);
  RequestLayout(*grid);
}

// Works on the owned items and asks only for the basic information. The list that CreatePrefab
// reads is left to DeleteSupplyItem.
void cUseEquip::DeleteAndSend() {
  DropOwnedItems(PartsFromTo(1, 3));
  EmptyGrid(&P::UsePanel, "UIGrid2");
  CharacterPackets::SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
}

void cUseEquip::DeleteSupplyItem() {
  // Drops entries of the supply list before asking for it again, unlike DeleteAndSend, which
  // neither drops nor requests that list.
  DropOwnedSupplies(PartsFromTo(1, 3));
  EmptyGrid(&P::UsePanel, "UIGrid2");
  CharacterPackets::SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  CharacterPackets::SendMyItemSupplyInfo("Y");
}

void cUseEquip::RePosition() { RePositionTab(false); }
