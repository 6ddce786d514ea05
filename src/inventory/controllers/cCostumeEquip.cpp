/*
 * Sets up the shared grid controller for tops and pants and rebuilds their grid from the owned
 * items. The worn top and pants go to their slots through a table, while a worn hair or accessory
 * only leaves its id in cosSelectInfo. Refreshing is a separate path: the old rows and blocks are
 * dropped first, then the requests go out, and the grid stays empty until CreatePrefab is called
 * again.
 */
#include "inventory/controllers/cCostumeEquip.h"

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/requests/CharacterPackets.h"
#include "character/worn/cosSelectInfo.h"

namespace {

using C = cosSelectInfo;
using P = cMyRoomPanel;
using S = SharedObject2;

}  // namespace

cCostumeEquip::cCostumeEquip()
    : ItemGridController(
          {.panel = &P::CosPanel,
           .grid = "UIGrid3",
           .marker = &P::OCos,
           .blockTemplate = "2D/Prefebs/Myinfo_itemblock_costume",
           .extendName = "zzz",
           .capacity = &C::inven,
           .rows = &S::costumeListEx,
           .ids = &S::HashCostumeEx,
           .hiddenInItem = {"ItemHair", "ItemUpper", "ItemPants", "ItemAccessory"},
           .icons = {{6, "ItemUpper"}, {7, "ItemPants"}},
           .hiddenInEmpty = {"NowDur", "MaxDur", "DurSlash", "SpriteGrade", "LabelDesc", "LabelLV",
                             "LabelLVFix", "ItemHair", "ItemUpper", "ItemPants", "ItemAccessory"}}) {}

void cCostumeEquip::Awake() { C::Init(); }

void cCostumeEquip::CreatePrefab() {
  // Built once, on the first call. The entries hold addresses and member pointers rather than
  // values, so later builds still reach the current fields.
  static const std::vector<WornSlot> kWorn = {
      {.part = 6,
       .id = &C::mUpperName,
       .seq = &C::mUpperSeq,
       .enchant = &C::UpperEnchantLv,
       .slot = &P::Upper,
       .showWhileMarked = true,
       .column = &P::oItemSlot2,
       .grade = &S::m_EquipMyItemUpperGreade,
       .gradeOnlyWhileMarked = true},
      {.part = 7,
       .id = &C::mPantsName,
       .seq = &C::mPantsSeq,
       .enchant = &C::PantsEnchantLv,
       .slot = &P::Pants,
       .showWhileMarked = true,
       .column = &P::oItemSlot4,
       .grade = &S::m_EquipMyItemPantsGreade,
       .gradeOnlyWhileMarked = true},
  };
  cMyRoomPanel* screen = Screen();
  if (!screen) return;
  const bool marked = IsShown(screen->OCos);
  if (marked) screen->ShowCosDurability();
  // Cleared before the build so that a part taken off since the last one does not keep its old id.
  // The hair and accessory fields are shared with cSkillEquip, which clears them as well.
  for (std::string* s : {&C::mHairSeq, &C::mHairName, &C::mUpperSeq, &C::mUpperName, &C::mPantsSeq,
                         &C::mPantsName, &C::mAccessorySeq, &C::mAccessoryName})
    s->clear();
  BuildFromOwnedItems(
      *screen, {6, 7}, [&](const Owned& o) { ShowWorn(*screen, kWorn, marked, o); },
      [](const MyInfoRecvItemInfo& item, int part) {
        // A worn item of part 5 or 8 has no entry in kWorn, so its id is noted here instead.
        if (item.IsEquip != "Y") return;
        if (part == 5) C::mHairName = item.ItemID;
        if (part == 8) C::mAccessoryName = item.ItemID;
      });
}

void cCostumeEquip::DeleteAndSend() {
  DropOwnedItems(PartsFromTo(5, 8));
  EmptyGrid(&P::CosPanel, "UIGrid3");
  CharacterPackets::SendMainInfo(eScene::SCENE_ITEMCUSTOM_INFO);
  CharacterPackets::SendMyItemInfo("2", "Y", "");
}

void cCostumeEquip::DeleteAndSendPenal4() {
  // Parts 5 to 8 cover both costume lists, so both are requested again: "3" for the emptied hair
  // and accessory grid, then "2" for tops and pants.
  DropOwnedItems(PartsFromTo(5, 8));
  EmptyGrid(&P::SkillPanel, "UIGrid4");
  CharacterPackets::SendMainInfo(eScene::SCENE_ITEMCUSTOM_INFO);
  CharacterPackets::SendMyItemInfo("3", "Y", "");
  CharacterPackets::SendMyItemInfo("2", "Y", "");
}

void cCostumeEquip::RePosition() { RePositionTab(false); }
