/*
 * Connects the character code to the rest of the program: component types by name, subsystem
 * interfaces, answer handlers by name, and asking screens. InstallCharacter does the whole set-up
 * and calls RegisterCharacterComponents first, which can also be called alone. After that, control
 * arrives through the dispatch table, whose handlers unpack a PacketReply and pass on the part
 * that each receiver takes. ResetCharacterState clears the data gathered while running and leaves
 * the registrations and bindings in place.
 */
#include "character/InstallCharacter.h"

#include <memory>
#include <string>
#include <string_view>

#include "character/animation/AniEvent.h"
#include "character/animation/CharacterIdle.h"
#include "character/animation/CharacterIdle2.h"
#include "character/animation/cCharacterAnimation.h"
#include "character/basic/BasicInfoReplies.h"
#include "character/basic/CharacterFacts.h"
#include "character/basic/CharacterInfoEx.h"
#include "character/capacity/InventoryCapacity.h"
#include "character/detail/ClickMyEquipItemDetail.h"
#include "character/detail/MyItemDetailReplies.h"
#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/detail/ShowMyItemDetailInfo.h"
#include "character/ingame/InvenItemComp.h"
#include "character/ingame/InvenList.h"
#include "character/ingame/Inventory.h"
#include "character/legacy/MyInfoRecvItemList.h"
#include "character/lists/ListReplies.h"
#include "character/lists/MyItemdataSetting.h"
#include "character/model/CharacterModel.h"
#include "character/model/cCharacter.h"
#include "character/parts/PartsInstall.h"
#include "character/repair/ClickAllRepair.h"
#include "character/repair/ClickAllRepairGo.h"
#include "character/repair/InvenItemRepair.h"
#include "character/repair/RepairReplies.h"
#include "character/repair/SetRepairCash.h"
#include "character/requests/CharacterRequests.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/stats/StatHelpClose.h"
#include "character/stats/StatHelpShow.h"
#include "character/stats/StatReplies.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/QuickSupply.h"
#include "character/supply/SupplyFastEquipInGame.h"
#include "character/supply/SupplyReplies.h"
#include "character/supply/useSelectInfo.h"
#include "character/wearing/ClickIngameUnWear.h"
#include "character/wearing/ExitButton.h"
#include "character/wearing/InvenItemEquip.h"
#include "character/wearing/ItemEquipReplies.h"
#include "character/wearing/NoScreenAskingScreen.h"
#include "character/wearing/TutorialSwapAskingScreen.h"
#include "character/wearing/UnequipAnswer.h"
#include "character/wearing/WearEquip.h"
#include "character/wearing/WearRequestFlags.h"
#include "character/worn/EquipReplies.h"
#include "character/worn/ItemCount.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "character/worn/skillSelectInfo.h"
#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/ComponentRegistry.h"

namespace {

// The request an answer settles: its id without "_ok" or "_fail".
std::string_view RequestOf(std::string_view resId) {
  // Removes one suffix at most: "abc_ok" and "abc_fail" both give "abc", while "abc" comes back
  // whole. The result is a view into resId, so it must not outlive that text.
  for (std::string_view suffix : {std::string_view("_ok"), std::string_view("_fail")}) {
    if (resId.ends_with(suffix)) return resId.substr(0, resId.size() - suffix.size());
  }
  return resId;
}

}  // namespace

// Registers each component type under a string name, with the fields that can be set by name. The
// names are separate from the C++ identifiers, so renaming a class or member must leave the
// strings as they are, or lookups by the old name fail.
void RegisterCharacterComponents() {
  // Lets the function be called again, by InstallCharacter or directly, without registering a type
  // twice.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<StatHelpShow>("StatHelpShow")
      .Field("_StatHelp_Position", &StatHelpShow::_StatHelp_Position)
      .Field("_StatHelp_Panel", &StatHelpShow::_StatHelp_Panel)
      .Field("_stathelp", &StatHelpShow::_stathelp);
  // A type with no Field calls is registered by name alone; none of its members can be set through
  // the registry here.
  ComponentRegistry::Register<StatHelpClose>("StatHelpClose");
  ComponentRegistry::Register<MyInfoRecvItemList>("MyInfoRecvItemList");
  ComponentRegistry::Register<MyItemdataSetting>("MyItemdataSetting");
  ComponentRegistry::Register<ClickMyEquipItemDetail>("ClickMyEquipItemDetail")
      .Field("m_SlotName", &ClickMyEquipItemDetail::m_SlotName)
      .Field("m_ItemName", &ClickMyEquipItemDetail::m_ItemName)
      .Field("m_ItemSeqNum", &ClickMyEquipItemDetail::m_ItemSeqNum);
  ComponentRegistry::Register<ShowMyItemDetailInfo>("ShowMyItemDetailInfo")
      .Field("m_ItemLevPenal", &ShowMyItemDetailInfo::m_ItemLevPenal)
      .Field("m_ItemNamePenal", &ShowMyItemDetailInfo::m_ItemNamePenal)
      .Field("m_ItemGradePenal", &ShowMyItemDetailInfo::m_ItemGradePenal)
      .Field("m_ItemNowDur", &ShowMyItemDetailInfo::m_ItemNowDur)
      .Field("m_ItemMaxDur", &ShowMyItemDetailInfo::m_ItemMaxDur)
      .Field("m_ItemDurSlash", &ShowMyItemDetailInfo::m_ItemDurSlash)
      .Field("m_ItemIconImg", &ShowMyItemDetailInfo::m_ItemIconImg)
      .Field("m_PanelPopupEq", &ShowMyItemDetailInfo::m_PanelPopupEq);
  ComponentRegistry::Register<CharacterInfoEx>("CharacterInfoEx");
  ComponentRegistry::Register<cCharacterAnimation>("cCharacterAnimation");
  ComponentRegistry::Register<CharacterIdle>("CharacterIdle");
  ComponentRegistry::Register<CharacterIdle2>("CharacterIdle2");
  ComponentRegistry::Register<AniEvent>("AniEvent");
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
  ComponentRegistry::Register<SupplyFastEquipInGame>("SupplyFastEquipInGame");
  ComponentRegistry::Register<WearEquip>("WearEquip");
  ComponentRegistry::Register<InvenItemEquip>("InvenItemEquip");
  ComponentRegistry::Register<ClickIngameUnWear>("ClickIngameUnWear");
  ComponentRegistry::Register<ExitButton>("ExitButton");
  ComponentRegistry::Register<SetRepairCash>("SetRepairCash");
  ComponentRegistry::Register<InvenItemRepair>("InvenItemRepair");
  ComponentRegistry::Register<ClickAllRepair>("ClickAllRepair");
  ComponentRegistry::Register<ClickAllRepairGo>("ClickAllRepairGo");
  // The registration is kept in a variable because its fields come from a table in the loop below
  // rather than from a fixed chain.
  auto inventory = ComponentRegistry::Register<Inventory>("Inventory");
  for (const Inventory::Slot& slot : Inventory::Slots()) {
    const std::string name(slot.name);
    // Each slot yields four fields: a slot named "A" gives "A", "ACount", "ASlash" and
    // "AMaxCount". A new entry in Inventory::Slots() is therefore registered without a change
    // here, but its name has to fit this pattern.
    inventory.Field(name, slot.icon).Field(name + "Count", slot.count);
    inventory.Field(name + "Slash", slot.slash).Field(name + "MaxCount", slot.max);
  }
  // The parts code registers its own types, under the same once-only guard.
  RegisterPartsComponents();
}

// Sets up the character code at program start. A second call skips the component registration, but
// installs new subsystem objects and binds the handlers again.
void InstallCharacter() {
  RegisterCharacterComponents();
  // One object serves both request interfaces, so the character and kit requests share whatever
  // state it keeps; the two shared pointers own it together.
  auto requests = std::make_shared<CharacterRequests>();
  Subsystems::Install<ICharacterRequests>(requests);
  Subsystems::Install<IKitRequests>(requests);
  Subsystems::Install<ICharacterFacts>(std::make_shared<CharacterFacts>());
  Subsystems::Install<ICharacterModel>(std::make_shared<CharacterModel>());
  // Handlers are bound by text name, and the names must match those the dispatch table is asked
  // for. The lambdas capture nothing, so they hold no object that could go away before an answer
  // comes.
  DispatchTable::Bind("RecvStatInfoOK", [](const PacketReply& r) { RecvStatInfoOK(r.Json()); });
  // This receiver takes the root of the parsed answer, where others take r.Json(); the two are
  // different arguments, so a new binding has to follow its receiver's signature.
  DispatchTable::Bind("RecvMyitemlistOK", [](const PacketReply& r) { RecvMyitemlistOK(r.answer.Root()); });
  DispatchTable::Bind("RecvMyItemSupplyInfoOK",
                      [](const PacketReply& r) { RecvMyItemSupplyInfoOK(r.answer.Root()); });
  DispatchTable::Bind("RecvCouponListOK", [](const PacketReply& r) { RecvCouponListOK(r.answer.Root()); });
  DispatchTable::Bind("RecvInventoryInfoOK",
                      [](const PacketReply& r) { InventoryCapacity::RecvInventoryInfoOK(r.Json()); });
  // Picks the receiver of an item's detail when the answer arrives, not when the handler is bound.
  DispatchTable::Bind("myitem_info_ok", [](const PacketReply& r) {
    // An upgrade screen waiting for a material's detail takes it before the item detail popup.
    const std::string_view upgrade = Subsystems::Get<IUpgrade>().ItemDetailHandler();
    // An empty name means that no upgrade screen is waiting. The call goes through the table by
    // name, so the chosen handler must be bound by the time the answer arrives; the default is
    // bound just below, and the order of the two bindings does not matter.
    DispatchTable::Call(upgrade.empty() ? std::string_view("RecvMyitemDetailInfoOK") : upgrade, r);
  });
  DispatchTable::Bind("RecvMyitemDetailInfoOK",
                      [](const PacketReply& r) { RecvMyitemDetailInfoOK(r.Json()); });
  DispatchTable::Bind("RecvMySupplyItemDetailInfoOK", [](const PacketReply& r) {
    MySupplyItemDetailInfo::RecvMySupplyItemDetailInfoOK(r.Json());
  });
  DispatchTable::Bind("RecvBasicInfoOK", [](const PacketReply& r) { RecvBasicInfoOK(r.Json()); });
  // The asking scene is passed along because the same answer can be requested from several scenes,
  // and the receiver needs to know which one to serve.
  DispatchTable::Bind("RecvIngameCommends",
                      [](const PacketReply& r) { RecvIngameCommends(r.Json(), r.AskingScene()); });
  DispatchTable::Bind("RecvMyEquipOK",
                      [](const PacketReply& r) { RecvMyEquipOK(r.Json(), r.AskingScene()); });
  DispatchTable::Bind("RecvSupplyInfoOK",
                      [](const PacketReply& r) { RecvSupplyInfoOK(r.Json(), r.AskingScene()); });
  DispatchTable::Bind("RecvFastSupplyItemInfo",
                      [](const PacketReply& r) { quicksupply::RecvFastSupplyItemInfo(r.Json()); });
  // The reply itself is ignored: that this handler was chosen is all the receiver needs.
  DispatchTable::Bind("NoRecvSupplyItem", [](const PacketReply&) { quicksupply::NoRecvSupplyItem(); });
  DispatchTable::Bind("RecvItemEquipOK", [](const PacketReply& r) {
    // Settles the request's flag before the screen code runs, so that code already sees the
    // request as finished. The flag is kept under the request's name, which is why the suffix
    // comes off the answer's id.
    wearflags::Accepted(RequestOf(r.res_id));
    RecvItemEquipOK(r.AskingScene());
  });
  DispatchTable::Bind("RecvItemSupplyEquipOK", [](const PacketReply& r) {
    wearflags::Accepted(RequestOf(r.res_id));
    // The dispatch row's argument is text, and only the exact word "true" gives true; "True" or an
    // empty argument gives false.
    RecvItemSupplyEquipOK(r.row.arg == "true", r.AskingScene());
  });
  // A refusal settles the same flag as an acceptance, since "_fail" is cut off just as "_ok" is,
  // and here no screen receiver is called.
  DispatchTable::Bind("RecvItemEquipFail",
                      [](const PacketReply& r) { wearflags::Refused(RequestOf(r.res_id)); });
  // The repair and unequip code bind their own handlers, so their names are found there and not in
  // this list.
  BindRepairReplies();
  unequipanswer::Bind();
  // Each asking screen is registered for a list of scenes, here of one entry; the shared pointer
  // hands it to the registry, which keeps it after this function returns.
  AskingScreens::Register({eScene::SCENE_DEFAULT}, std::make_shared<NoScreenAskingScreen>());
  AskingScreens::Register({eScene::SCENE_TUTORIAL}, std::make_shared<TutorialSwapAskingScreen>());
}

// Returns the character's shared data to its starting state by calling the reset of each holder. A
// new static holder of character data needs a line here, or its values carry over past the reset.
// Component registrations, subsystems and handlers stay, so InstallCharacter need not run again.
void ResetCharacterState() {
  CCharacterStatusInfo::Reset();
  MyInfoRecvItemList::Reset();
  MySupplyItemDetailInfo::Reset();
  cCharacter::ResetForTests();
  equipSelectInfo::Reset();
  cosSelectInfo::Reset();
  skillSelectInfo::Reset();
  ItemCount::Reset();
  FishingSupplyInfo::Reset();
  useSelectInfo::Reset();
  // The parts code clears its own holders, as it registers its own components.
  ResetPartsState();
  // Drops the flags of wear requests still open, so they do not count as pending after the reset.
  wearflags::Reset();
}
