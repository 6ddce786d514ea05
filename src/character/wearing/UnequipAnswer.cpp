/*
 * Binds one handler that chooses its follow-up requests by whether the my-info object exists when
 * the answer arrives, not by which screen asked.
 */
#include "character/wearing/UnequipAnswer.h"

#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IKitRequests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"

namespace unequipanswer {
namespace {

void UnequipItem(const PacketReply& r) {
  IKitRequests& kit = Subsystems::Get<IKitRequests>();
  if (engine::GameObject::Find("MyInfoManager")) {
    kit.SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
    if (SharedObject2::GetInstance()->m_MyRoomClickMenuIndex == 2) kit.SendMyItemInfo("3", "Y", "");
  } else {
    // Hands on the same reply by name through the table, so this code needs no direct link to that
    // handler.
    DispatchTable::Call("RecvItemSupplyEquipOK", r);
  }
  Subsystems::Get<ICharacterRequests>().SendStatInfo();
}

}  // namespace

void Bind() { DispatchTable::Bind("myitem_unequip_ok", UnequipItem); }

}  // namespace unequipanswer
