/*
 * Sends a product list to the screen that asked for it. The scene stored with the request decides
 * first, then the m_LevUpShop flag, and what remains belongs to the shop scene. Each receiver that
 * keeps its own rows empties them, adds the new ones in answer order and builds its blocks once at
 * the end, so an empty list clears what was shown before.
 */
#include "shop/answers/ShopListAnswers.h"

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "shop/answers/ShopAnswerFields.h"
#include "shop/autobait/CreateAutoBaitShop.h"
#include "shop/buy/PopupBuyRows.h"
#include "shop/levelup/LevUpShopDataInfo.h"
#include "shop/levelup/ShowLevupShop.h"
#include "shop/scene/CMyShopManager.h"

namespace shoplistanswers {
namespace {

// Gives a null value when the answer has no "prod_list". It is static so that the returned
// reference stays valid after the call. Null is not an array, so the fillers' is_array tests treat
// it like an empty list.
const nlohmann::json& List(const PacketReply& r) {
  static const nlohmann::json none;
  const nlohmann::json& answer = r.Json();
  const auto list = answer.find("prod_list");
  return list != answer.end() ? *list : none;
}

// Shared by the shop scene and the auto-bait shop. The level-up shop fills its own row type, which
// has plain strings and the two sale fields.
MyShopListInfo Row(const nlohmann::json& item) {
  MyShopListInfo row;
  row.ProdId = shopanswer::Text(item, "prod_id");
  row.ProdName = shopanswer::Translated(item, "prod_nm");
  row.Currency = shopanswer::Text(item, "currency");
  row.Price = shopanswer::Text(item, "price");
  row.Desc = shopanswer::Translated(item, "desc");
  row.m_ReqLev = shopanswer::Text(item, "req_lvl");
  row.m_ItemGrade = shopanswer::Text(item, "item_grade");
  row.m_Parts = shopanswer::Text(item, "parts");
  return row;
}

// The fishing scene's auto-bait shop: the rows, then the blocks, an empty list included.
void FillAutoBaitShop(const PacketReply& r) {
  CreateAutoBaitShop* shop = CreateAutoBaitShop::Find();
  if (!shop) {
    engine::Log::Warning("prod_list_ok: the auto-bait shop is not open; the list is dropped");
    return;
  }
  // SetAutoBaitInfo only appends, so without this the products of the last list would stay in
  // front of the new ones.
  shop->ClearAutoBaitList();
  const nlohmann::json& list = List(r);
  if (list.is_array()) {
    for (const nlohmann::json& item : list) shop->SetAutoBaitInfo(Row(item));
  }
  shop->CreateAutoBait();
}

// The level-up shop's offer: every product in answer order, then the overlay, an empty list
// included.
void FillLevelUpShop(const PacketReply& r) {
  auto& rows = LevUpShopDataInfo::LevUpShopItemList;
  // The offer is stored in a shared list whether or not the overlay is found below.
  rows.clear();
  const nlohmann::json& list = List(r);
  if (list.is_array()) {
    for (const nlohmann::json& item : list) {
      LevUpShopItemData row;
      row.m_ProdID = engine::TextOrEmpty(shopanswer::Text(item, "prod_id"));
      row.m_ProdName = engine::TextOrEmpty(shopanswer::Translated(item, "prod_nm"));
      row.m_Currency = engine::TextOrEmpty(shopanswer::Text(item, "currency"));
      row.m_Price = engine::TextOrEmpty(shopanswer::Text(item, "price"));
      row.m_ReqLev = engine::TextOrEmpty(shopanswer::Text(item, "req_lvl"));
      row.m_ItemGrade = engine::TextOrEmpty(shopanswer::Text(item, "item_grade"));
      row.m_Desc = engine::TextOrEmpty(shopanswer::Translated(item, "desc"));
      row.m_SalePrice = engine::TextOrEmpty(shopanswer::Text(item, "sale_price"));
      row.m_SalePer = engine::TextOrEmpty(shopanswer::Text(item, "sale_per"));
      rows.push_back(std::move(row));
    }
  }
  if (ShowLevupShop* screen = ShowLevupShop::Find()) screen->ShowLevUpShop();
}

// No request names the enchant-coupon popup's screen; such a list is logged once and dropped.
void HandOverToEnchantCouponPopup(const PacketReply&) {
  Subsystems::LogUnboundCall("prod_list_ok for the enchant-coupon popup");
}

}  // namespace

void FillShopList(CMyShopManager& shop, const nlohmann::json& list) {
  shop.AllClear();
  if (list.is_array()) {
    for (const nlohmann::json& item : list) {
      // The map entry below is the row's position, taken before the row is added. For the ids 7,
      // 8, 7 the map ends with 7 at "2" and 8 at "1", while the list still holds three rows.
      MyShopListInfo row = Row(item);
      // A repeated product id keeps its later row.
      shop.mHtProdID[engine::TextOrEmpty(row.ProdId)] = std::to_string(shop.LShopInfo.size());
      // The move empties the row, so it has to follow the use of its product id.
      shop.LShopInfo.push_back(std::move(row));
    }
  } else {
    engine::Log::Warning("prod_list_ok: no product list; the shop shows an empty list");
  }
  // Runs for an empty or missing list too, so that the old blocks do not stay on screen.
  shop.CreateItemPenal();
  SharedObject2::GetInstance()->m_ItemListLoading = true;
}

// The order of the tests matters: a request made for the popups or the auto-bait shop is answered
// there even while m_LevUpShop is up, and the shop scene is looked up only when nothing else
// claimed the list.
void RecvShopItemListOK(const PacketReply& r) {
  const eScene scene = r.AskingScene();
  if (scene == eScene::SCENE_GLOBAL_SHOP) {
    // The category is read from shared state when the answer arrives; the answer itself is not
    // asked for it.
    popupbuyrows::Fill(SharedObject2::GetInstance()->GlobalShopCtg, List(r));
    return;
  }
  if (scene == eScene::SCENE_CUPON_FAILE) {
    HandOverToEnchantCouponPopup(r);
    return;
  }
  if (scene == eScene::SCENE_INGAME_AUTOBAIT) {
    FillAutoBaitShop(r);
    return;
  }
  if (SharedObject2::GetInstance()->m_LevUpShop) {
    FillLevelUpShop(r);
    return;
  }
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) {
    engine::Log::Warning("prod_list_ok: the shop is not open; the list is dropped");
    return;
  }
  FillShopList(*shop, List(r));
}

void Bind() { DispatchTable::Bind("RecvShopItemListOK", RecvShopItemListOK); }

}  // namespace shoplistanswers
