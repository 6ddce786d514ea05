#include "shop/answers/ShopDetailAnswers.h"

#include <stdexcept>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "shop/answers/ShopAnswerFields.h"
#include "shop/autobait/CreateAutoBaitShop.h"
#include "shop/detail/ShopGlobalFunc.h"
#include "shop/levelup/LevUpShopDataInfo.h"
#include "shop/levelup/ShowLevupShop.h"
#include "shop/requests/ShopPackets.h"
#include "shop/scene/CMyShopManager.h"

using shopanswer::Text;
using shopanswer::Translated;

namespace shopdetailanswers {
namespace {

const nlohmann::json& Member(const nlohmann::json& answer, const char* key) {
  static const nlohmann::json none;
  const auto it = answer.find(key);
  return it != answer.end() ? *it : none;
}

void ShowStatDiff(const nlohmann::json& diff) {
  if (!diff.is_object()) return;
  try {
    CCharacterStatusInfo::ReadStatDiff(diff);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("prod_item_info_ok: the stat differences are not read: ") + e.what());
    return;
  }
  CCharacterStatusInfo::ShowStateGap();
}

// The chosen level-up product's items; the first one's stats are asked for, the popup shows the
// last one's values.
void FillLevelUpDetail(const nlohmann::json& answer) {
  auto& rows = LevUpShopDataInfo::LevUpShopItemDetailList;
  rows.clear();
  const nlohmann::json& items = Member(answer, "prod_item_list");
  if (items.is_array()) {
    for (const nlohmann::json& item : items) {
      LevShopItemDetailData row;
      const auto text = [&item](const char* key) { return engine::TextOrEmpty(Text(item, key)); };
      row.m_ItemID = text("item_id");
      row.m_KItemName = engine::TextOrEmpty(Translated(item, "k_name"));
      row.m_EItemName = text("e_name");
      row.m_Qty = text("qty");
      row.m_ReqLev = text("req_lvl");
      row.m_Parts = text("parts");
      row.m_ItemGrade = text("item_grade");
      row.m_Sex = text("gender");
      row.m_MaxDur = text("max_dur");
      row.m_BindType = text("bind_type");
      row.m_GrowOrEnchant = text("grow_or_ench");
      row.m_MaxGrowth = text("max_growth");
      rows.push_back(std::move(row));
    }
  }
  if (!rows.empty()) ShopPackets::SendShopItemDetailInfo(rows.front().m_ItemID, false);
  if (ShowLevupShop* screen = ShowLevupShop::Find()) screen->ShowLevShopDetail();
}

}  // namespace

void RecvShopItemDetailOK(const PacketReply& r) {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.m_LevUpShop) {
    FillLevelUpDetail(r.Json());
    return;
  }
  if (so.g_AutoBaitShop) {
    // The auto-bait shop's product: its stats are asked for and its buy popup opens.
    const nlohmann::json& items = Member(r.Json(), "prod_item_list");
    if (items.is_array() && !items.empty())
      ShopPackets::SendShopItemDetailInfo(engine::TextOrEmpty(Text(items.front(), "item_id")), false);
    if (CreateAutoBaitShop* shop = CreateAutoBaitShop::Find()) shop->ShowBuyPopUp();
    so.g_AutoBaitShop = false;
    return;
  }
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) {
    engine::Log::Warning("prod_item_info_ok: the shop is not open; the content is dropped");
    return;
  }
  const nlohmann::json& answer = r.Json();
  shop->LShopDetail.clear();
  shop->mHtDetailItemID.clear();
  const nlohmann::json& items = Member(answer, "prod_item_list");
  if (items.is_array()) {
    for (const nlohmann::json& item : items) {
      MyShopDetailInfo row;
      row.ItemId = Text(item, "item_id");
      row.EName = Text(item, "e_name");
      row.Qty = Text(item, "qty");
      row.NeedLV = Text(item, "req_lvl");
      row.m_Parts = Text(item, "parts");
      row.Grade = Text(item, "item_grade");
      row.Gender = Text(item, "gender");
      row.MaxDur = Text(item, "max_dur");
      row.BindType = Text(item, "bind_type");
      row.m_GrowOrEnchant = Text(item, "grow_or_ench");
      row.KName = Translated(item, "k_name");
      shop->mHtDetailItemID[engine::TextOrEmpty(row.ItemId)] = std::to_string(shop->LShopDetail.size());
      so.currentItemGender = engine::TextOrEmpty(row.Gender);
      so.currentItemCtg = engine::TextOrEmpty(row.m_Parts);
      so.currentItemID = engine::TextOrEmpty(row.ItemId);
      so.currentItemQty = engine::TextOrEmpty(row.Qty);
      shop->LShopDetail.push_back(std::move(row));
    }
  }
  const bool coupons = shop->eNowSelectPanel == CMyShopManager::MyRoomPanel::Cupon;
  if (shop->LShopDetail.size() >= 2) {
    shop->ShowPackageDetailList();
  } else if (shop->LShopDetail.empty()) {
    engine::Log::Warning("prod_item_info_ok: the product has no items; nothing shown");
  } else if (coupons) {
    shop->ShowShopItemDetail(shop->LShopDetail.front());
  } else {
    ShopPackets::SendShopItemDetailInfo(engine::TextOrEmpty(shop->LShopDetail.front().ItemId), false);
  }
  if (!coupons) ShowStatDiff(Member(answer, "stat_diff"));
}

void RecvItemDetailInfo(const PacketReply& r) {
  SharedObject2& so = *SharedObject2::GetInstance();
  const nlohmann::json& item = Member(r.Json(), "item_info");
  MyShopDetailInfo info;
  info.Atk = Text(item, "attack");
  info.CriPer = Text(item, "critical");
  info.m_ReelSpeed = Text(item, "reel_speed");
  info.m_TensionRecovery = Text(item, "tension_recovery");
  info.m_FishTime = Text(item, "time_enhance");
  info.ExpPer = Text(item, "exp_inc");
  info.GoldPer = Text(item, "gold_inc");
  info.BindType = Text(item, "bind_type");
  info.m_GrowOrEnchant = Text(item, "grow_or_ench");
  info.m_MaxGrowth = Text(item, "max_growth");
  info.Grade = Text(item, "item_grade");
  info.m_Parts = Text(item, "parts");
  info.MaxDur = Text(item, "max_dur");
  info.NeedLV = Text(item, "req_lvl");
  info.KName = Translated(item, "k_name");
  info.m_Ability = Translated(item, "ability");
  info.Desc = Translated(item, "desc");
  if (so.g_ClickPackageItemDetailList) {
    so.g_ClickPackageItemDetailList = false;
    ShopGlobalFunc::SetItemDetailInfo(info, true);
  } else if (CMyShopManager* shop = CMyShopManager::Find()) {
    shop->ShowShopItemDetail(info);
  } else if (so.m_LevUpShop) {
    ShowLevupShop::ShowItemStats(info);
  } else {
    ShopGlobalFunc::SetItemDetailInfo(info, false);
  }
}

void RecvItemDetailFail(const PacketReply& r) {
  (void)r;
  SharedObject2::GetInstance()->g_ClickPackageItemDetailList = false;
}

void Bind() {
  DispatchTable::Bind("RecvItemDetailFail", RecvItemDetailFail);
  DispatchTable::Bind("RecvShopItemDetailOK", RecvShopItemDetailOK);
  DispatchTable::Bind("RecvItemDetailInfo", RecvItemDetailInfo);
}

}  // namespace shopdetailanswers
