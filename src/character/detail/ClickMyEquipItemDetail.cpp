/*
 * Turns a click on a worn-item slot into a request for that item's detail. The slot name is looked
 * up in a table that gives its category and whether a supply is worn there. The selection is
 * stored before the request goes out, because the handler of the item answer reads the selected
 * category to choose what to show.
 */
#include "character/detail/ClickMyEquipItemDetail.h"

#include <string_view>

#include "character/requests/CharacterPackets.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"

namespace {

struct Slot {
  std::string_view name;
  const char* category;
  bool supply;
};

constexpr Slot kSlots[] = {
    {"Rod", "0", false},       {"Float", "4", false}, {"Hair", "5", false},
    {"Upper", "6", false},     {"Pants", "7", false}, {"Acc", "8", false},
    {"FishingGut", "1", true}, {"Bait", "2", true},   {"GBait", "3", true},
};

}  // namespace

void ClickMyEquipItemDetail::OnClick() {
  if (_check_delayTime()) return;
  Subsystems::Get<IItemDetailPopup>().SetEquipNoEquip(false);
  const Slot* slot = nullptr;
  for (const Slot& s : kSlots) {
    if (s.name == m_SlotName) slot = &s;
  }
  if (!slot) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  Subsystems::Get<IMyInfoScreen>().SetSelectedCategory(slot->category);
  so.m_SelectMyITemID = m_ItemName;
  // Supplies are asked for by item id, since they have no issue sequence.
  if (slot->supply) {
    so.m_SelectMyItemType = 2;
    CharacterPackets::SendMySupplyItemDetailInfo(m_ItemName, eScene::SCENE_MYITEM_INFO);
    return;
  }
  so.m_SelectMyItemType = 1;
  so.SelectItemSeq = m_ItemSeqNum;
  CharacterPackets::SendMyItemDetailInfo(m_ItemSeqNum, eScene::SCENE_MYITEM_INFO, "");
}
