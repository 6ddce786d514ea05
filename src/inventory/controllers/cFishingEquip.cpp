/*
 * Sets up the shared grid controller for rods and floats and rebuilds their grid from the owned
 * items. A build sends worn items to the my-info screen's slots through a table that also names
 * their grade targets. A refresh drops the old rows and blocks before it asks for new data, and
 * leaves the rebuilding to a later CreatePrefab call.
 */
#include "inventory/controllers/cFishingEquip.h"

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/requests/CharacterPackets.h"
#include "character/worn/equipSelectInfo.h"
#include "inventory/grid/ItemGrid.h"

namespace {

using E = equipSelectInfo;
using P = cMyRoomPanel;
using S = SharedObject2;

}  // namespace

cFishingEquip::cFishingEquip()
    : ItemGridController(
          {.panel = &P::EquipPanel,
           .grid = "UIGrid",
           .marker = &P::OEquip,
           .blockTemplate = itemgrid::kItemBlock,
           .extendName = "zzzz99",
           .capacity = &E::inven,
           .rows = &S::equipListEx,
           .ids = &S::HashEquipEx,
           .hiddenInItem = {"ItemRod", "ItemFloat"},
           .icons = {{0, "ItemRod"}, {4, "ItemFloat"}},
           .hiddenInEmpty = {"NowDur", "MaxDur", "DurSlash", "Sprite (txt_mine)", "SpriteGrade", "LabelDesc",
                             "LabelLV", "LabelLVFix", "ItemRod", "ItemFloat"},
           .mineMark = true}) {}

void cFishingEquip::Awake() { E::init(); }

void cFishingEquip::CreatePrefab() {
  static const std::vector<WornSlot> kWorn = {
      {.part = 0,
       .id = &E::mRodID,
       .seq = &E::mRodSeq,
       .enchant = &E::RodEnchantLv,
       .slot = &P::Rod,
       .showWhileMarked = true,
       .column = &P::oItemSlot1,
       .grade = &S::m_EquipMyItemRodGreade,
       .gradeOnlyWhileMarked = true,
       .gradeBox = &P::m_IconGrade1},
      {.part = 4,
       .id = &E::mFloatName,
       .seq = &E::mFloatSeq,
       .enchant = &E::FloatEnchantLv,
       .slot = &P::Float,
       .showWhileMarked = true,
       .column = &P::oItemSlot3,
       .grade = &S::m_EquipMyItemFloatGreade,
       .gradeOnlyWhileMarked = true,
       .gradeBox = &P::m_IconGrade3},
  };
  cMyRoomPanel* screen = Screen();
  if (!screen) return;
  // The rod and float slots count as marked on the supplies tab too, because cUseEquip fills the
  // line and bait slots beside them under the same test.
  const bool marked = IsShown(screen->OEquip) || IsShown(screen->OUse);
  BuildFromOwnedItems(*screen, {0, 4}, [&](const Owned& o) { ShowWorn(*screen, kWorn, marked, o); });
}

void cFishingEquip::DeleteAndSend() {
  // The two codes are not neighbours: a range from 0 to 4 would also take the supply parts 1 to 3.
  // The codes are compared as text, without parsing.
  DropOwnedItems([](const std::string& part) { return part == "0" || part == "4"; });
  EmptyGrid(&P::EquipPanel, "UIGrid");
  CharacterPackets::SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  CharacterPackets::SendMyItemInfo("0", "Y", "");
}

// Passing true puts the layout off to the next frame; the other tabs pass false.
void cFishingEquip::RePosition() { RePositionTab(true); }
