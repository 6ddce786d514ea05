/*
 * Fills the package shop in two steps. The list answer stores the packages and asks for the first
 * one's content, and the content answer then builds the shop or, after a row click, only the item
 * rows. The g_ClickPackageItemList flag tells these two cases apart.
 */
#include "shop/answers/ShopPackageAnswers.h"

#include <nlohmann/json.hpp>

#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "shop/answers/ShopAnswerFields.h"
#include "shop/package/PackageShopInfo.h"
#include "shop/requests/ShopPackets.h"

namespace shoppackageanswers {
namespace {

// The result can be looped over without a further test, as a missing key or a value of another
// type is logged and replaced by an empty array. That array is static because a reference to it is
// returned.
const nlohmann::json& Array(const PacketReply& r, const char* key) {
  static const nlohmann::json none = nlohmann::json::array();
  const nlohmann::json& answer = r.Json();
  const auto list = answer.find(key);
  if (list == answer.end() || !list->is_array()) {
    engine::Log::Warning(r.res_id + ": no \"" + key + "\" list; shown as empty");
    return none;
  }
  return *list;
}

std::string Text(const nlohmann::json& entry, const char* key) {
  return engine::TextOrEmpty(shopanswer::Text(entry, key));
}

std::string Translated(const nlohmann::json& entry, const char* key) {
  return engine::TextOrEmpty(shopanswer::Translated(entry, key));
}

// Callers must stop on null; the dropped answer has been logged under its id by then.
PackageShopInfo* Shop(const PacketReply& r) {
  PackageShopInfo* shop = PackageShopInfo::Find();
  if (!shop) engine::Log::Warning(r.res_id + ": the package shop is not there; the answer is dropped");
  return shop;
}

}  // namespace

void RecvPackageListOK(const PacketReply& r) {
  PackageShopInfo* shop = Shop(r);
  if (!shop) return;
  // The rows are appended below, so the list has to be emptied first.
  shop->InitList();
  const nlohmann::json& list = Array(r, "package_list");
  for (const nlohmann::json& p : list) {
    shop->AddPackageItemListInfo(Text(p, "prod_id"), Translated(p, "prod_nm"), Text(p, "currency"),
                                 Text(p, "price"), Text(p, "sale_price"), Text(p, "sale_per"),
                                 Text(p, "req_lvl"), Text(p, "item_grade"));
  }
  // With no package on offer there is no content to ask for, and this handler does nothing more.
  if (!shop->m_PackageItemList.empty())
    ShopPackets::SendPackageItemList(shop->m_PackageItemList.front().m_ProdID);
}

void RecvPackageDetailListOK(const PacketReply& r) {
  PackageShopInfo* shop = Shop(r);
  if (!shop) return;
  shop->InitItemDetailList();
  for (const nlohmann::json& item : Array(r, "item_list")) {
    shop->AddPackageITemDetailInfo(Text(item, "item_id"), Translated(item, "k_name"), Text(item, "e_name"),
                                   Text(item, "req_lvl"), Text(item, "item_grade"), Text(item, "qty"));
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  // Flag down means the content was not asked for by a row click: the package list, the item rows
  // and the camera are set up together.
  if (!so.g_ClickPackageItemList) {
    so.g_PackageItemBuy = true;
    shop->CreateItemList();
    shop->CreateItemDetailInfo();
    shop->OnCamera();
    shop->ResetItemListGrid();
  } else {
    shop->CreateItemDetailInfo();
    shop->ResetItemListGrid();
    // Lowered after use, so that the next content answer builds the whole shop unless another row
    // click raises it.
    so.g_ClickPackageItemList = false;
  }
}

void Bind() {
  DispatchTable::Bind("RecvPackageListOK", RecvPackageListOK);
  DispatchTable::Bind("RecvPackageDetailListOK", RecvPackageDetailListOK);
}

}  // namespace shoppackageanswers
