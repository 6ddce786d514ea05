#include "character/InstallCharacter.h"

#include <memory>
#include <string>

#include "character/CharacterSubsystem.h"
#include "character/equip/EquipReplies.h"
#include "character/equip/ItemCount.h"
#include "character/equip/cosSelectInfo.h"
#include "character/equip/equipSelectInfo.h"
#include "character/ingame/InvenItemComp.h"
#include "character/ingame/InvenList.h"
#include "character/ingame/Inventory.h"
#include "character/legacy/MyInfoRecvItemList.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/stats/StatHelpClose.h"
#include "character/stats/StatHelpShow.h"
#include "character/stats/StatReplies.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/SupplyReplies.h"
#include "character/supply/useSelectInfo.h"
#include "core/interfaces/Subsystems.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/ComponentRegistry.h"

namespace {

void RegisterComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<StatHelpShow>("StatHelpShow")
      .Field("_StatHelp_Position", &StatHelpShow::_StatHelp_Position)
      .Field("_StatHelp_Panel", &StatHelpShow::_StatHelp_Panel)
      .Field("_stathelp", &StatHelpShow::_stathelp);
  ComponentRegistry::Register<StatHelpClose>("StatHelpClose");
  ComponentRegistry::Register<MyInfoRecvItemList>("MyInfoRecvItemList");
  ComponentRegistry::Register<InvenItemComp>("InvenItemComp")
      .Field("Ctg", &InvenItemComp::Ctg)
      .Field("Seq", &InvenItemComp::Seq)
      .Field("Now", &InvenItemComp::Now)
      .Field("Max", &InvenItemComp::Max)
      .Field("m_ItemID", &InvenItemComp::m_ItemID)
      .Field("m_Qty", &InvenItemComp::m_Qty);
  ComponentRegistry::Register<InvenList>("InvenList")
      .Field("Popup", &InvenList::Popup)
      .Field("State", &InvenList::State)
      .Field("Text", &InvenList::Text)
      .Field("now", &InvenList::now)
      .Field("slash", &InvenList::slash)
      .Field("max", &InvenList::max);
  auto inventory = ComponentRegistry::Register<Inventory>("Inventory");
  for (const Inventory::Slot& slot : Inventory::Slots()) {
    const std::string name(slot.name);
    inventory.Field(name, slot.icon).Field(name + "Count", slot.count);
    inventory.Field(name + "Slash", slot.slash).Field(name + "MaxCount", slot.max);
  }
}

}  // namespace

void InstallCharacter() {
  RegisterComponents();
  Subsystems::Install<ICharacter>(std::make_unique<CharacterSubsystem>());
  DispatchTable::Bind("RecvStatInfoOK", [](const PacketReply& r) { RecvStatInfoOK(r.json); });
  DispatchTable::Bind("RecvMyEquipOK", [](const PacketReply& r) { RecvMyEquipOK(r.json, r.AskingScene()); });
  DispatchTable::Bind("RecvSupplyInfoOK",
                      [](const PacketReply& r) { RecvSupplyInfoOK(r.json, r.AskingScene()); });
}

void ResetCharacterState() {
  CCharacterStatusInfo::Reset();
  MyInfoRecvItemList::Reset();
  equipSelectInfo::Reset();
  cosSelectInfo::Reset();
  ItemCount::Reset();
  FishingSupplyInfo::Reset();
  useSelectInfo::Reset();
}
