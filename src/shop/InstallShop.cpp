#include "shop/InstallShop.h"

#include <memory>

#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"
#include "shop/ShopServices.h"
#include "shop/answers/ShopListAnswers.h"
#include "shop/list/ShopChildOptimize.h"
#include "shop/list/ShopItemBuyPopup.h"
#include "shop/list/ShopItemComp.h"
#include "shop/list/ShopRows.h"
#include "shop/scene/CMyShopManager.h"
#include "shop/tabs/CMyShopMenuClick.h"

namespace {

void RegisterListComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopItemComp>("ShopItemComp")
      .Field("ProdId", &ShopItemComp::ProdId)
      .Field("m_SupplyItemID", &ShopItemComp::m_SupplyItemID)
      .Field("m_ItemID", &ShopItemComp::m_ItemID);
  using B = ShopItemBuyPopup;
  ComponentRegistry::Register<ShopItemBuyPopup>("ShopItemBuyPopup")
      .Field("m_ItemDesc", &B::m_ItemDesc)
      .Field("m_ItemPrice", &B::m_ItemPrice)
      .Field("m_ItemPriceType", &B::m_ItemPriceType)
      .Field("m_ItemName", &B::m_ItemName)
      .Field("m_ItemGrade", &B::m_ItemGrade)
      .Field("m_ItemID", &B::m_ItemID);
  ComponentRegistry::Register<ShopChildOptimize>("ShopChildOptimize");
  ComponentRegistry::Register<CMyShopMenuClick>("CMyShopMenuClick");
}

}  // namespace

void RegisterShopComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using M = CMyShopManager;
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
  RegisterListComponents();
}

void InstallShop() {
  RegisterShopComponents();
  shoplistanswers::Bind();
  auto shop = std::make_shared<ShopServices>();
  Subsystems::Install<IShop>(shop);
  AskingScreens::Register({eScene::SCENE_SHOP_INFO}, shop);
}

void ResetShopState() { shoprows::ResetLog(); }
