/*
 * Wires the shop into the program in three layers: scene components go into ComponentRegistry
 * under string names, answer handlers are bound, and one ShopServices object is installed as IShop
 * and registered as the asking screen for SCENE_SHOP_INFO. InstallShop runs these in that order,
 * while RegisterShopComponents can also be called alone and does its work once per process.
 * ResetShopState puts back values held by the shop's classes, but leaves the registration flag
 * set. A new component needs a line in one of the grouped helpers, a new answer group its Bind
 * call in InstallShop.
 */
#include "shop/InstallShop.h"

#include <memory>

#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"
#include "shop/ShopServices.h"
#include "shop/answers/ShopBuyAnswers.h"
#include "shop/answers/ShopDetailAnswers.h"
#include "shop/answers/ShopFailureAnswers.h"
#include "shop/answers/ShopListAnswers.h"
#include "shop/answers/ShopPackageAnswers.h"
#include "shop/autobait/ClickAutoBaitPenal.h"
#include "shop/autobait/ClickAutoBaitShop.h"
#include "shop/autobait/CreateAutoBaitShop.h"
#include "shop/buy/BuyCoupon.h"
#include "shop/buy/BuyCouponProdBtn.h"
#include "shop/buy/BuyGold.h"
#include "shop/buy/BuyGoldProdBtn.h"
#include "shop/buy/BuyItemEquipPopup.h"
#include "shop/buy/BuyItemJustEquip.h"
#include "shop/buy/ChangeColorInItemIcon.h"
#include "shop/buy/ChangeColorInShop.h"
#include "shop/buy/ClickAskPopUpOK.h"
#include "shop/buy/ClickBuyItemBtn.h"
#include "shop/buy/CuponShopBuy.h"
#include "shop/buy/CuponShopPopUpData.h"
#include "shop/buy/PopupBuyComp.h"
#include "shop/buy/PriceTrans.h"
#include "shop/buy/PriceTransSelf.h"
#include "shop/buy/SendBuyItem.h"
#include "shop/buy/TwoBtnPopupBuy.h"
#include "shop/detail/CClickPacketInfo.h"
#include "shop/detail/CPackageBuyExit.h"
#include "shop/detail/CPluralChildExit.h"
#include "shop/detail/CPluralExit.h"
#include "shop/detail/CShopPluralDetail.h"
#include "shop/detail/CShopPopupOkExit.h"
#include "shop/detail/ClickPackageItem.h"
#include "shop/levelup/ClickLeveShopPenal.h"
#include "shop/levelup/LevUpShopCamera.h"
#include "shop/levelup/LevUpShopDataInfo.h"
#include "shop/levelup/ShowLevupShop.h"
#include "shop/list/ShopChildOptimize.h"
#include "shop/list/ShopItemBuyPopup.h"
#include "shop/list/ShopItemComp.h"
#include "shop/list/ShopRows.h"
#include "shop/luck/InstallLuck.h"
#include "shop/package/ClickPackageItemDetailInfo.h"
#include "shop/package/ClickPackageItemExit.h"
#include "shop/package/ClickPackageItemList.h"
#include "shop/package/ClickPackageShopBtn.h"
#include "shop/package/ClickPackageShopList.h"
#include "shop/package/PackItemObject.h"
#include "shop/package/PackageBuyPopUp.h"
#include "shop/package/PackageShopInfo.h"
#include "shop/scene/CMyShopManager.h"
#include "shop/slots/ClickMyItemInShop.h"
#include "shop/slots/ShopEquipPenal.h"
#include "shop/slots/ShopSlots.h"
#include "shop/store/BuyCash.h"
#include "shop/store/BuyCashProdBtn.h"
#include "shop/store/CashAnswers.h"
#include "shop/store/DirectBuyAnswer.h"
#include "shop/store/IAPManager.h"
#include "shop/store/csClickDierecBuyBtn.h"
#include "shop/store/csPanel_DirectBuy.h"
#include "shop/tabs/CMyShopMenuClick.h"

namespace {

// Each Register call pairs a class with a string, and each Field call pairs a string with a
// pointer to member. The compiler checks the pointer but not the text, so renaming a class or
// member leaves its string unchanged, and the two have to be kept in step by hand.
void RegisterListComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopItemComp>("ShopItemComp")
      .Field("ProdId", &ShopItemComp::ProdId)
      .Field("m_SupplyItemID", &ShopItemComp::m_SupplyItemID)
      .Field("m_ItemID", &ShopItemComp::m_ItemID);
  using B = ShopItemBuyPopup;
  // The alias only shortens the member pointers. The helpers reuse such letters inside their own
  // bodies: L is ClickLeveShopPenal in one and ClickPackageShopList in another, so a block of
  // Field lines must move together with its alias.
  ComponentRegistry::Register<ShopItemBuyPopup>("ShopItemBuyPopup")
      .Field("m_ItemDesc", &B::m_ItemDesc)
      .Field("m_ItemPrice", &B::m_ItemPrice)
      .Field("m_ItemPriceType", &B::m_ItemPriceType)
      .Field("m_ItemName", &B::m_ItemName)
      .Field("m_ItemGrade", &B::m_ItemGrade)
      .Field("m_ItemID", &B::m_ItemID);
  // Only the class name is registered for this and the next class; a member that the registry
  // should know by name needs a Field call.
  ComponentRegistry::Register<ShopChildOptimize>("ShopChildOptimize");
  ComponentRegistry::Register<CMyShopMenuClick>("CMyShopMenuClick");
}

// The detail popups' buttons and the worn-item slots.
void RegisterDetailComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CPackageBuyExit>("CPackageBuyExit");
  ComponentRegistry::Register<CPluralExit>("CPluralExit");
  ComponentRegistry::Register<CShopPopupOkExit>("CShopPopupOkExit");
  ComponentRegistry::Register<CClickPacketInfo>("CClickPacketInfo");
  ComponentRegistry::Register<CPluralChildExit>("CPluralChildExit");
  ComponentRegistry::Register<CShopPluralDetail>("CShopPluralDetail");
  ComponentRegistry::Register<ClickPackageItem>("ClickPackageItem");
  ComponentRegistry::Register<ClickMyItemInShop>("ClickMyItemInShop")
      .Field("m_SlotName", &ClickMyItemInShop::m_SlotName)
      .Field("m_ItemName", &ClickMyItemInShop::m_ItemName)
      .Field("m_ItemSeqNum", &ClickMyItemInShop::m_ItemSeqNum);
  // The five grades are separate members rather than one list, so a sixth would need its own
  // member and its own Field line.
  ComponentRegistry::Register<ShopEquipPenal>("ShopEquipPenal")
      .Field("m_SlotGrade1", &ShopEquipPenal::m_SlotGrade1)
      .Field("m_SlotGrade2", &ShopEquipPenal::m_SlotGrade2)
      .Field("m_SlotGrade3", &ShopEquipPenal::m_SlotGrade3)
      .Field("m_SlotGrade4", &ShopEquipPenal::m_SlotGrade4)
      .Field("m_SlotGrade5", &ShopEquipPenal::m_SlotGrade5);
}

// The buying road, the price labels and the fishing scene's auto-bait shop.
void RegisterBuyComponents() {
  using engine::ComponentRegistry;
  // levelupshop is registered for four classes here: SendBuyItem, ClickBuyItemBtn, TwoBtnPopupBuy
  // and CuponShopBuy. Each has its own line, so changing the string in one leaves the other three
  // as they were.
  ComponentRegistry::Register<SendBuyItem>("SendBuyItem")
      .Field("levelupshop", &SendBuyItem::levelupshop)
      .Field("AutoBaitShop", &SendBuyItem::AutoBaitShop);
  ComponentRegistry::Register<BuyItemEquipPopup>("BuyItemEquipPopup");
  ComponentRegistry::Register<BuyItemJustEquip>("BuyItemJustEquip");
  ComponentRegistry::Register<ClickBuyItemBtn>("ClickBuyItemBtn")
      .Field("levelupshop", &ClickBuyItemBtn::levelupshop);
  using T = TwoBtnPopupBuy;
  // prodID here, ProdId on ShopItemComp and m_ProdID on ClickAutoBaitPenal are three different
  // strings. A line copied between blocks must take the spelling of its new class in the text as
  // well as in the pointer.
  ComponentRegistry::Register<TwoBtnPopupBuy>("TwoBtnPopupBuy")
      .Field("prodID", &T::prodID)
      .Field("buyID", &T::buyID)
      .Field("levelupshop", &T::levelupshop)
      .Field("trigger", &T::trigger);
  ComponentRegistry::Register<PopupBuyComp>("PopupBuyComp")
      .Field("prodname", &PopupBuyComp::prodname)
      .Field("spritename", &PopupBuyComp::spritename)
      .Field("price", &PopupBuyComp::price);
  ComponentRegistry::Register<ClickAskPopUpOK>("ClickAskPopUpOK");
  ComponentRegistry::Register<BuyCoupon>("BuyCoupon");
  ComponentRegistry::Register<BuyGold>("BuyGold");
  ComponentRegistry::Register<BuyGoldProdBtn>("BuyGoldProdBtn");
  ComponentRegistry::Register<BuyCouponProdBtn>("BuyCouponProdBtn");
  ComponentRegistry::Register<CuponShopPopUpData>("CuponShopPopUpData")
      .Field("m_ItemID", &CuponShopPopUpData::m_ItemID)
      .Field("m_ItemName", &CuponShopPopUpData::m_ItemName);
  ComponentRegistry::Register<CuponShopBuy>("CuponShopBuy").Field("levelupshop", &CuponShopBuy::levelupshop);
  ComponentRegistry::Register<PriceTrans>("PriceTrans")
      .Field("Number_List", &PriceTrans::Number_List)
      .Field("Once", &PriceTrans::Once);
  ComponentRegistry::Register<PriceTransSelf>("PriceTransSelf");
  using S = ChangeColorInShop;
  // The text and outline fields carry the same names as those of ChangeColorInItemIcon below. The
  // sprite pairs differ, m_MoneyObjSprite here and m_ItemObjSprite there, so swapping the alias
  // alone does not turn one block into the other.
  ComponentRegistry::Register<ChangeColorInShop>("ChangeColorInShop")
      .Field("m_TextColor", &S::m_TextColor)
      .Field("m_OutLineR", &S::m_OutLineR)
      .Field("m_OutLineG", &S::m_OutLineG)
      .Field("m_OutLineB", &S::m_OutLineB)
      .Field("m_MoneyObjSprite1", &S::m_MoneyObjSprite1)
      .Field("m_MoneyObjSprite2", &S::m_MoneyObjSprite2);
  using I = ChangeColorInItemIcon;
  ComponentRegistry::Register<ChangeColorInItemIcon>("ChangeColorInItemIcon")
      .Field("m_TextColor", &I::m_TextColor)
      .Field("m_OutLineR", &I::m_OutLineR)
      .Field("m_OutLineG", &I::m_OutLineG)
      .Field("m_OutLineB", &I::m_OutLineB)
      .Field("m_ItemObjSprite1", &I::m_ItemObjSprite1)
      .Field("m_ItemObjSprite2", &I::m_ItemObjSprite2);
  ComponentRegistry::Register<ClickAutoBaitShop>("ClickAutoBaitShop");
  using A = ClickAutoBaitPenal;
  ComponentRegistry::Register<ClickAutoBaitPenal>("ClickAutoBaitPenal")
      .Field("m_ProdID", &A::m_ProdID)
      .Field("m_Price", &A::m_Price)
      .Field("m_Currency", &A::m_Currency)
      .Field("m_ItemName", &A::m_ItemName)
      .Field("m_ItemGrade", &A::m_ItemGrade)
      .Field("m_ItemReqLev", &A::m_ItemReqLev);
  // The purchase answer finds this shop through CreateAutoBaitShop::kObjectName and activates its
  // "Panel_popup1" when g_AutoBaitShop is set.
  ComponentRegistry::Register<CreateAutoBaitShop>("CreateAutoBaitShop")
      .Field("m_ShopCamera", &CreateAutoBaitShop::m_ShopCamera)
      .Field("m_ShopGride", &CreateAutoBaitShop::m_ShopGride);
}

// The level-up shop over any scene.
void RegisterLevelUpComponents() {
  using engine::ComponentRegistry;
  // The purchase answer uses ShowLevupShop::kOverlay to activate "Panel_popup2" while m_LevUpShop
  // is set.
  ComponentRegistry::Register<ShowLevupShop>("ShowLevupShop");
  ComponentRegistry::Register<LevUpShopCamera>("LevUpShopCamera");
  using L = ClickLeveShopPenal;
  // m_SalePer, m_BeforPrice and m_AfterPrice are three independent fields; the registration
  // derives none of them from the others.
  ComponentRegistry::Register<ClickLeveShopPenal>("ClickLeveShopPenal")
      .Field("m_ProdID", &L::m_ProdID)
      .Field("m_SalePer", &L::m_SalePer)
      .Field("m_BeforPrice", &L::m_BeforPrice)
      .Field("m_AfterPrice", &L::m_AfterPrice)
      .Field("m_Currency", &L::m_Currency)
      .Field("m_Grade", &L::m_Grade)
      .Field("m_ProdName", &L::m_ProdName)
      .Field("m_Index", &L::m_Index);
}

// The package shop's buttons and rows.
void RegisterPackageComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ClickPackageShopBtn>("ClickPackageShopBtn");
  using L = ClickPackageShopList;
  ComponentRegistry::Register<ClickPackageShopList>("ClickPackageShopList")
      .Field("m_PackageID", &L::m_PackageID)
      .Field("m_PackageName", &L::m_PackageName)
      .Field("m_PackagePrice", &L::m_PackagePrice)
      .Field("m_Currency", &L::m_Currency)
      .Field("m_PenalName", &L::m_PenalName)
      .Field("m_PackageGrade", &L::m_PackageGrade)
      .Field("m_BuyBtn", &L::m_BuyBtn)
      .Field("m_PackageNameObj", &L::m_PackageNameObj)
      .Field("m_ClickActive", &L::m_ClickActive)
      .Field("m_PenalParent", &L::m_PenalParent);
  ComponentRegistry::Register<ClickPackageItemDetailInfo>("ClickPackageItemDetailInfo")
      .Field("m_ItemID", &ClickPackageItemDetailInfo::m_ItemID);
  ComponentRegistry::Register<ClickPackageItemExit>("ClickPackageItemExit");
  using I = ClickPackageItemList;
  // Five of these names also occur on ClickAutoBaitPenal. They belong to different classes, since
  // each Field call hangs on the Register call that starts its chain.
  ComponentRegistry::Register<ClickPackageItemList>("ClickPackageItemList")
      .Field("m_ItemGrade", &I::m_ItemGrade)
      .Field("m_ItemParts", &I::m_ItemParts)
      .Field("m_ItemName", &I::m_ItemName)
      .Field("m_ItemReqLev", &I::m_ItemReqLev)
      .Field("m_Currency", &I::m_Currency)
      .Field("m_Price", &I::m_Price);
  using P = PackageShopInfo;
  ComponentRegistry::Register<PackageShopInfo>("PackageShopInfo")
      .Field("m_PackageItemListParent", &P::m_PackageItemListParent)
      .Field("m_PackageItemDetailListParent", &P::m_PackageItemDetailListParent)
      .Field("m_ButtonPackageBuy", &P::m_ButtonPackageBuy)
      .Field("m_PackageItemNameObj", &P::m_PackageItemNameObj);
  ComponentRegistry::Register<PackItemObject>("PackItemObject")
      .Field("List", &PackItemObject::List)
      .Field("ListBack", &PackItemObject::ListBack)
      .Field("DetailPopup", &PackItemObject::DetailPopup)
      .Field("Price", &PackItemObject::Price);
  ComponentRegistry::Register<PackageBuyPopUp>("PackageBuyPopUp");
}

// The store purchases and the direct-buy offer.
void RegisterStoreComponents() {
  using engine::ComponentRegistry;
  // Registration only makes the class known. The product ids reach it separately, through
  // ShopServices::SingleTonInit, and ResetShopState puts its state back.
  ComponentRegistry::Register<IAPManager>("IAPManager");
  ComponentRegistry::Register<BuyCash>("BuyCash");
  ComponentRegistry::Register<BuyCashProdBtn>("BuyCashProdBtn");
  // The static clock function csPanel_DirectBuy::now is not registered as a field; ResetShopState
  // assigns it directly.
  ComponentRegistry::Register<csPanel_DirectBuy>("csPanel_DirectBuy");
  ComponentRegistry::Register<csClickDierecBuyBtn>("csClickDierecBuyBtn")
      .Field("target", &csClickDierecBuyBtn::target)
      .Field("isLeft", &csClickDierecBuyBtn::isLeft);
}

}  // namespace

// The guard lets this be called alone first and again through InstallShop, with each class
// registered on the first call only.
void RegisterShopComponents() {
  // Lives as long as the process and is not cleared by ResetShopState, so a call after a reset
  // still returns at once.
  static bool done = false;
  if (done) return;
  // Set before the first Register call, so a call made while registration is still running would
  // return as well.
  done = true;
  using M = CMyShopManager;
  // Other shop code reads several of these members directly: ShopServices takes OEquip, OUse, OCos
  // and OSkill as tab markers, m_SelectCtg as the category, PackageDetail and
  // m_ItemDetailSingleItem for the growth button, and m_ShowUpgradeDetailPopup; the purchase
  // answer opens BuyPopupOk. Renaming or retyping one of them touches that code as well as its
  // line here.
  engine::ComponentRegistry::Register<CMyShopManager>("CMyShopManager")
      .Field("eNowSelectPanel", &M::eNowSelectPanel)
      .Field("m_ItemListPenal", &M::m_ItemListPenal)
      .Field("mPanel", &M::mPanel)
      .Field("OscrollBar", &M::OscrollBar)
      .Field("m_Circle", &M::m_Circle)
      .Field("m_ItemSlotRod", &M::m_ItemSlotRod)
      .Field("m_ItemSlotFloat", &M::m_ItemSlotFloat)
      .Field("m_ItemSlotHair", &M::m_ItemSlotHair)
      .Field("m_ItemSlotUpper", &M::m_ItemSlotUpper)
      .Field("m_ItemSlotPants", &M::m_ItemSlotPants)
      .Field("m_ItemSlotAcc", &M::m_ItemSlotAcc)
      .Field("m_ItemSlotLine", &M::m_ItemSlotLine)
      .Field("m_ItemSlotBait", &M::m_ItemSlotBait)
      .Field("m_ItemSlotGbait", &M::m_ItemSlotGbait)
      .Field("OEquip", &M::OEquip)
      .Field("OUse", &M::OUse)
      .Field("OCos", &M::OCos)
      .Field("OSkill", &M::OSkill)
      .Field("m_SelectCtg", &M::m_SelectCtg)
      .Field("wait", &M::wait)
      .Field("wait2", &M::wait2)
      .Field("waittime", &M::waittime)
      .Field("m_SceneLoadDone", &M::m_SceneLoadDone)
      .Field("m_LoadingStaticTime", &M::m_LoadingStaticTime)
      .Field("m_LoadingTime", &M::m_LoadingTime)
      .Field("m_WaitingTime", &M::m_WaitingTime)
      .Field("statBtn", &M::statBtn)
      .Field("statPanel", &M::statPanel)
      .Field("PackagePopup", &M::PackagePopup)
      .Field("BuyPopupOk", &M::BuyPopupOk)
      .Field("EquipPopup", &M::EquipPopup)
      .Field("PackageListInfo", &M::PackageListInfo)
      .Field("PackageGrid", &M::PackageGrid)
      .Field("PackageDetail", &M::PackageDetail)
      .Field("PackageDetailGrid", &M::PackageDetailGrid)
      .Field("m_ItemDetailSingleItem", &M::m_ItemDetailSingleItem)
      .Field("m_ItemDetailPakageItem", &M::m_ItemDetailPakageItem)
      .Field("m_SingleItemGrid", &M::m_SingleItemGrid)
      .Field("m_PackageItemParent", &M::m_PackageItemParent)
      .Field("m_ShowUpgradeDetailPopup", &M::m_ShowUpgradeDetailPopup)
      .Field("m_GrowItem", &M::m_GrowItem)
      .Field("m_NoGrowItem", &M::m_NoGrowItem)
      .Field("m_IsSupply", &M::m_IsSupply)
      .Field("m_ItemKorName", &M::m_ItemKorName);
  // The grouped helpers have no guard of their own and rely on the flag above. Calling one from
  // another place in this file would register its classes a second time.
  RegisterListComponents();
  RegisterDetailComponents();
  RegisterBuyComponents();
  RegisterStoreComponents();
  RegisterLevelUpComponents();
  RegisterPackageComponents();
  // Called inside the guard like the helpers above, so it runs once here too; its answers are
  // bound apart from it, by BindLuckAnswers in InstallShop.
  RegisterLuckComponents();
}

// Meant for a single call at start-up: a second one would skip the components but repeat each Bind
// and hand over a new ShopServices.
void InstallShop() {
  // The components go in before the answers and services, whose code looks for shop objects such
  // as CMyShopManager when it runs.
  RegisterShopComponents();
  // Each answer group ties its own handlers to their names, as shopbuyanswers does for
  // "RecvShopItemBuyOK" in DispatchTable. A new group has to be added to these calls as well as
  // written.
  shoplistanswers::Bind();
  shoppackageanswers::Bind();
  shopdetailanswers::Bind();
  shopbuyanswers::Bind();
  shopfailureanswers::Bind();
  cashanswers::Bind();
  directbuyanswer::Bind();
  BindLuckAnswers();
  // ShopServices derives from both IShop and ShopAskingScreen, so one object can fill both roles
  // below. The shared pointer fits both places without either being the sole owner.
  auto shop = std::make_shared<ShopServices>();
  // Goes in before the screen is registered, because ShopAskingScreen forwards its calls through
  // Subsystems::Get<IShop>().
  Subsystems::Install<IShop>(shop);
  // Keyed by scene: the shop answers as the asking screen for SCENE_SHOP_INFO and for no other
  // scene here.
  AskingScreens::Register({eScene::SCENE_SHOP_INFO}, shop);
}

// Resets state held outside the ShopServices object, which would otherwise carry over from one run
// to the next in the same process. The installed services stay in place.
void ResetShopState() {
  shoprows::ResetLog();
  shopslots::ResetLog();
  IAPManager::ResetForTests();
  BuyCash::ResetForTests();
  LevUpShopDataInfo::ResetForTests();
  // now is an assignable function, so a substitute clock may have been put there; this line
  // returns it to the system clock.
  csPanel_DirectBuy::now = &std::chrono::system_clock::now;
}
