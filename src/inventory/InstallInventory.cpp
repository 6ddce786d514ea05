/*
 * Connects the inventory code to the rest of the program. InstallInventory first registers the
 * component classes by name, then binds the item answers, and last installs the interfaces that
 * other code asks Subsystems for. Component registration happens once per process behind a flag,
 * while the other steps run at each call. Some interfaces are served by the my-info screen while
 * it is open, the others by one InventorySubsystem object created here.
 */
#include "inventory/InstallInventory.h"

#include <memory>

#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/Subsystems.h"
#include "inventory/InventorySubsystem.h"
#include "inventory/answers/MyItemAnswers.h"
#include "inventory/controllers/cCostumeEquip.h"
#include "inventory/controllers/cFishingEquip.h"
#include "inventory/controllers/cSkillEquip.h"
#include "inventory/controllers/cUseEquip.h"
#include "inventory/detail/CCosDetailInfo.h"
#include "inventory/detail/CEquipDetailInfo.h"
#include "inventory/detail/CSkillDetailInfo.h"
#include "inventory/detail/CUseDetailInfo.h"
#include "inventory/grid/CPrefabInfo.h"
#include "inventory/ingame/InGameListItem.h"
#include "inventory/ingame/SelectInventoryItem.h"
#include "inventory/myinfo/WornSlots.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "inventory/popups/CMyInfoBuyInven.h"
#include "inventory/popups/CMyInfoInveMenu.h"
#include "inventory/popups/CMyInfoInvePopupExit.h"
#include "inventory/popups/CMyInfoPopup.h"
#include "inventory/popups/CMyInfoPopupExit.h"
#include "inventory/popups/CMyInfoRefairMenuExit.h"
#include "inventory/popups/CMyInfoRepairExit.h"
#include "inventory/popups/CMyInfoRepairItem.h"
#include "inventory/popups/CMyInfoSellItem.h"
#include "inventory/popups/CMyInvenIncreaseOk.h"
#include "inventory/popups/CMyItemPanelSelect.h"
#include "inventory/popups/CRefairFailExit.h"
#include "inventory/popups/CRefairMenuActive.h"
#include "inventory/popups/ClickXbtn.h"
#include "inventory/popups/ClickitemSlot2.h"
#include "inventory/positions/CItemSlot1.h"
#include "inventory/positions/CItemSlot2.h"
#include "inventory/positions/CItemSlot3.h"
#include "inventory/positions/CItemSlot4.h"
#include "inventory/positions/CItemSlot5.h"
#include "inventory/tabs/cMenuSelect.h"
#include "inventory/tabs/cMyChildOptimize.h"
#include "platform/ComponentRegistry.h"

namespace {

// Has no guard of its own against running twice; it relies on RegisterInventoryComponents, its one
// caller, for that. A new popup, detail or controller class needs its header included above and a
// line here.
void RegisterPopupComponents() {
  using engine::ComponentRegistry;
  // The string and the member pointer in a Field call are independent. The compiler checks that
  // the pointer names an accessible member, but not that the string agrees with it, so renaming a
  // member in C++ forces a change to the pointer and leaves the registered name as it was.
  ComponentRegistry::Register<CPrefabInfo>("CPrefabInfo")
      .Field("mSeq", &CPrefabInfo::mSeq)
      .Field("mID", &CPrefabInfo::mID)
      .Field("mCategory", &CPrefabInfo::mCategory)
      .Field("EnchantLv", &CPrefabInfo::EnchantLv)
      .Field("m_ItemType", &CPrefabInfo::m_ItemType);
  using M = CMyInfoPopup;
  // The names mix two spellings, as in "Repair" beside "RefairFail". They have to be copied
  // exactly, because a corrected string would compile and yet register a different name.
  ComponentRegistry::Register<CMyInfoPopup>("CMyInfoPopup")
      .Field("BuyMenu", &M::BuyMenu)
      .Field("BuyOk", &M::BuyOk)
      .Field("SellMenu", &M::SellMenu)
      .Field("SellOk", &M::SellOk)
      .Field("SellFail", &M::SellFail)
      .Field("AllRepair", &M::AllRepair)
      .Field("AllRepairOk", &M::AllRepairOk)
      .Field("Repair", &M::Repair)
      .Field("RepairOk", &M::RepairOk)
      .Field("RefairFail", &M::RefairFail);
  ComponentRegistry::Register<ClickitemSlot2>("ClickitemSlot2")
      .Field("m_ItemSeqNum", &ClickitemSlot2::m_ItemSeqNum)
      .Field("m_Pupup", &ClickitemSlot2::m_Pupup);
  // The classes from here to ClickXbtn are registered by name alone. If one of them gains a member
  // that must be known to the registry, it needs a Field call of its own; declaring the member in
  // the class is not enough.
  ComponentRegistry::Register<CMyItemPanelSelect>("CMyItemPanelSelect");
  ComponentRegistry::Register<CMyInfoInveMenu>("CMyInfoInveMenu");
  ComponentRegistry::Register<CMyInfoBuyInven>("CMyInfoBuyInven");
  ComponentRegistry::Register<CMyInfoInvePopupExit>("CMyInfoInvePopupExit");
  ComponentRegistry::Register<CMyInvenIncreaseOk>("CMyInvenIncreaseOk");
  ComponentRegistry::Register<CMyInfoSellItem>("CMyInfoSellItem");
  ComponentRegistry::Register<CMyInfoPopupExit>("CMyInfoPopupExit");
  ComponentRegistry::Register<CRefairMenuActive>("CRefairMenuActive");
  ComponentRegistry::Register<CMyInfoRepairItem>("CMyInfoRepairItem");
  ComponentRegistry::Register<CMyInfoRefairMenuExit>("CMyInfoRefairMenuExit");
  ComponentRegistry::Register<CMyInfoRepairExit>("CMyInfoRepairExit");
  ComponentRegistry::Register<CRefairFailExit>("CRefairFailExit");
  ComponentRegistry::Register<ClickXbtn>("ClickXbtn");
  ComponentRegistry::Register<CEquipDetailInfo>("CEquipDetailInfo");
  ComponentRegistry::Register<CCosDetailInfo>("CCosDetailInfo");
  ComponentRegistry::Register<CSkillDetailInfo>("CSkillDetailInfo");
  // Of the four detail classes this is the one with registered fields, its repair and enchant
  // buttons.
  ComponentRegistry::Register<CUseDetailInfo>("CUseDetailInfo")
      .Field("m_ButtonRepair", &CUseDetailInfo::m_ButtonRepair)
      .Field("m_ButtonEnchant", &CUseDetailInfo::m_ButtonEnchant);
  ComponentRegistry::Register<cFishingEquip>("cFishingEquip");
  ComponentRegistry::Register<cCostumeEquip>("cCostumeEquip");
  ComponentRegistry::Register<cSkillEquip>("cSkillEquip");
  ComponentRegistry::Register<cUseEquip>("cUseEquip");
  using S = SelectInventoryItem;
  // Seven of these field names, from trigger to Text, are registered again for InGameListItem
  // below. Each registration uses pointers into its own class, so a change to a shared name in one
  // class has to be made separately in the other.
  ComponentRegistry::Register<SelectInventoryItem>("SelectInventoryItem")
      .Field("trigger", &S::trigger)
      .Field("Popup", &S::Popup)
      .Field("now", &S::now)
      .Field("slash", &S::slash)
      .Field("max", &S::max)
      .Field("State", &S::State)
      .Field("Text", &S::Text)
      .Field("Grid", &S::Grid)
      .Field("reset", &S::reset)
      .Field("reset2", &S::reset2)
      .Field("m_ItemCtg", &S::m_ItemCtg)
      .Field("m_ItemGrade", &S::m_ItemGrade)
      .Field("panelPopupAuto", &S::panelPopupAuto);
  using L = InGameListItem;
  ComponentRegistry::Register<InGameListItem>("InGameListItem")
      .Field("trigger", &L::trigger)
      .Field("Popup", &L::Popup)
      .Field("State", &L::State)
      .Field("Text", &L::Text)
      .Field("now", &L::now)
      .Field("slash", &L::slash)
      .Field("max", &L::max);
}

// The tab buttons, the list culling and the five worn-slot positions.
void RegisterTabComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<cMenuSelect>("cMenuSelect");
  // Capitals and spelling vary among these names: "oldHeight" starts small, "NewHeight" does not,
  // and "oneLimt" is written just so.
  ComponentRegistry::Register<cMyChildOptimize>("cMyChildOptimize")
      .Field("oldHeight", &cMyChildOptimize::oldHeight)
      .Field("NewHeight", &cMyChildOptimize::NewHeight)
      .Field("oneLimt", &cMyChildOptimize::oneLimt);
  // The five positions are five classes, not one class with a number, so each needs its own call;
  // a sixth position would need another header and another line.
  ComponentRegistry::Register<CItemSlot1>("CItemSlot1");
  ComponentRegistry::Register<CItemSlot2>("CItemSlot2");
  ComponentRegistry::Register<CItemSlot3>("CItemSlot3");
  ComponentRegistry::Register<CItemSlot4>("CItemSlot4");
  ComponentRegistry::Register<CItemSlot5>("CItemSlot5");
}

}  // namespace

// Gives the registry all the inventory component classes, and may be called on its own or through
// InstallInventory in either order, since whichever comes first does the work.
void RegisterInventoryComponents() {
  // Local to the function, so no other function can clear it: once set, it holds until the process
  // ends.
  static bool done = false;
  if (done) return;
  // Set before the registrations start, so a nested call made during them returns at once instead
  // of registering everything twice.
  done = true;
  using P = cMyRoomPanel;
  // Field names here cannot be worked out from a pattern. The scroll bars run from OscrollBar1 to
  // OscrollBar4 and then m_ScrollBar5, and m_LeftRightCollTimeObj lacks the "Skill" that
  // m_UpSkillCollTimeObj and m_DownSkillCollTimeObj have. Look each one up in the class before
  // adding or changing a line.
  engine::ComponentRegistry::Register<cMyRoomPanel>("cMyRoomPanel")
      .Field("OscrollBar1", &P::OscrollBar1)
      .Field("OscrollBar2", &P::OscrollBar2)
      .Field("OscrollBar3", &P::OscrollBar3)
      .Field("OscrollBar4", &P::OscrollBar4)
      .Field("m_ScrollBar5", &P::m_ScrollBar5)
      .Field("EquipPanel", &P::EquipPanel)
      .Field("UsePanel", &P::UsePanel)
      .Field("CosPanel", &P::CosPanel)
      .Field("SkillPanel", &P::SkillPanel)
      .Field("m_CouponPenal", &P::m_CouponPenal)
      .Field("Hair", &P::Hair)
      .Field("Rod", &P::Rod)
      .Field("FishingLine", &P::FishingLine)
      .Field("SkillUp", &P::SkillUp)
      .Field("Upper", &P::Upper)
      .Field("Float", &P::Float)
      .Field("Bait", &P::Bait)
      .Field("Pants", &P::Pants)
      .Field("SkillLeftRight", &P::SkillLeftRight)
      .Field("Accesory", &P::Accesory)
      .Field("GroundBait", &P::GroundBait)
      .Field("SkillDown", &P::SkillDown)
      .Field("oItemSlot1", &P::oItemSlot1)
      .Field("oItemSlot2", &P::oItemSlot2)
      .Field("oItemSlot3", &P::oItemSlot3)
      .Field("oItemSlot4", &P::oItemSlot4)
      .Field("oItemSlot5", &P::oItemSlot5)
      .Field("OEquip", &P::OEquip)
      .Field("ONoEquip", &P::ONoEquip)
      .Field("OUse", &P::OUse)
      .Field("ONoUse", &P::ONoUse)
      .Field("OCos", &P::OCos)
      .Field("ONoCos", &P::ONoCos)
      .Field("OSkill", &P::OSkill)
      .Field("ONoSkill", &P::ONoSkill)
      .Field("m_Coupon", &P::m_Coupon)
      .Field("m_NoCoupon", &P::m_NoCoupon)
      .Field("eNowSelectPanel", &P::eNowSelectPanel)
      .Field("eOldSelectPanel", &P::eOldSelectPanel)
      .Field("oPanelPopup1", &P::oPanelPopup1)
      .Field("oPanelPopup2", &P::oPanelPopup2)
      .Field("oPanelPopup3", &P::oPanelPopup3)
      .Field("oPanelPopup4", &P::oPanelPopup4)
      .Field("m_UpSkillLevObj", &P::m_UpSkillLevObj)
      .Field("m_LeftRightSkillLevObj", &P::m_LeftRightSkillLevObj)
      .Field("m_DownSkillLevObj", &P::m_DownSkillLevObj)
      .Field("m_UpSkillCurLevObj", &P::m_UpSkillCurLevObj)
      .Field("m_UpSkillNextLevObj", &P::m_UpSkillNextLevObj)
      .Field("m_LeftRightSkillCurLevObj", &P::m_LeftRightSkillCurLevObj)
      .Field("m_LeftRightSkillNextLevObj", &P::m_LeftRightSkillNextLevObj)
      .Field("m_DownSkillCurLevObj", &P::m_DownSkillCurLevObj)
      .Field("m_DownSkillNextLevObj", &P::m_DownSkillNextLevObj)
      .Field("m_UpSkillTimeObj", &P::m_UpSkillTimeObj)
      .Field("m_UpSkillCollTimeObj", &P::m_UpSkillCollTimeObj)
      .Field("m_UpSkillNextTimeObj", &P::m_UpSkillNextTimeObj)
      .Field("m_UpSkillNextCollTimeObj", &P::m_UpSkillNextCollTimeObj)
      .Field("m_LeftRightSkillTimeObj", &P::m_LeftRightSkillTimeObj)
      .Field("m_LeftRightCollTimeObj", &P::m_LeftRightCollTimeObj)
      .Field("m_LeftRightSkillNextTimeObj", &P::m_LeftRightSkillNextTimeObj)
      .Field("m_LeftRightSkillNextCollTimeObj", &P::m_LeftRightSkillNextCollTimeObj)
      .Field("m_DownSkillTimeObj", &P::m_DownSkillTimeObj)
      .Field("m_DownSkillCollTimeObj", &P::m_DownSkillCollTimeObj)
      .Field("m_DownSkillNextTimeObj", &P::m_DownSkillNextTimeObj)
      .Field("m_DownSkillNextCollTimeObj", &P::m_DownSkillNextCollTimeObj)
      .Field("m_SkillEnchantGold", &P::m_SkillEnchantGold)
      .Field("m_SkillEnchantCoupon", &P::m_SkillEnchantCoupon)
      .Field("m_IconGrade1", &P::m_IconGrade1)
      .Field("m_IconGrade2", &P::m_IconGrade2)
      .Field("m_IconGrade3", &P::m_IconGrade3)
      .Field("m_IconGrade4", &P::m_IconGrade4)
      .Field("m_IconGrade5", &P::m_IconGrade5)
      .Field("m_ItemPenalRod", &P::m_ItemPenalRod)
      .Field("m_ItemPenalFloat", &P::m_ItemPenalFloat)
      .Field("m_ItemPenalAcc", &P::m_ItemPenalAcc)
      .Field("m_ItemPenalBait", &P::m_ItemPenalBait)
      .Field("m_ItemPenalFishingGut", &P::m_ItemPenalFishingGut)
      .Field("m_ItemPenalGbait", &P::m_ItemPenalGbait)
      .Field("m_ItemPenalHair", &P::m_ItemPenalHair)
      .Field("m_ItemPenalPants", &P::m_ItemPenalPants)
      .Field("m_ItemPenalUpper", &P::m_ItemPenalUpper)
      .Field("m_ItemPenalParent", &P::m_ItemPenalParent)
      .Field("statBtn", &P::statBtn)
      .Field("statPanel", &P::statPanel);
  // Both helpers run behind the same flag as the panel above, which is what keeps their unguarded
  // registrations to a single pass.
  RegisterPopupComponents();
  RegisterTabComponents();
}

// A second call skips the component registration but binds the answers again, repeats the installs
// and creates a new InventorySubsystem.
void InstallInventory() {
  RegisterInventoryComponents();
  myitemanswers::Bind();
  // cMyRoomPanel binds itself to these while the my-info screen is open.
  Subsystems::InstallLive<IMyInfoScreen>("my-info screen");
  // The three live interfaces carry the same label, so the label tells which screen is meant and
  // the template argument tells which interface.
  Subsystems::InstallLive<IMyItemReplies>("my-info screen");
  Subsystems::InstallLive<IInventoryGrid>("my-info screen");
  // This local pointer ends with the function. The object lives on only through the owners that
  // the calls below make from it.
  auto inventory = std::make_shared<InventorySubsystem>();
  // The same object is given for both popup interfaces and for the asking screens, so whatever
  // state it holds is common to all three uses. Creating one object per call would split that
  // state.
  Subsystems::Install<IItemDetailPopup>(inventory);
  Subsystems::Install<IIngameItemPopup>(inventory);
  // One registration covers both scenes, so they share this object too; another scene that needs
  // it has to be added to the list.
  AskingScreens::Register({eScene::SCENE_MY_ROOM_INFO, eScene::SCENE_MYITEM_INFO}, inventory);
}

// Resets only the worn-slot log. Registered components and installed interfaces stay as they are,
// so InstallInventory need not be called again after it.
void ResetInventoryState() { wornslot::ResetLog(); }
