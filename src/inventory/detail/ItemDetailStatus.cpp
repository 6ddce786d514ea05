/*
 * Loads the stat sheet's operand from the owned item before drawing it into the popup, then
 * records the tutorial's enchant step.
 */
#include "inventory/detail/ItemDetailStatus.h"

#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/SharedObject2.h"

void ItemDetailStatus::StatusDiaplay(engine::GameObject& popup) {
  CCharacterStatusInfo::OperandFromOwnedItem();
  CCharacterStatusInfo::ShowDetailInfoIn(popup);
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.g_MyRoomTutorial) so.g_MyRoomTutorialEnchant5 = true;
}
