/*
 * Takes a product's content and a single item's stats out of the server's answers and passes them
 * to whichever screen is waiting. The content answer picks its screen by shared flags first,
 * m_LevUpShop and then g_AutoBaitShop, and falls back to the open shop scene. It often sends a
 * second request for one item's stats, so what the player sees may be completed only by the
 * item-detail answer. ReadStatGaps runs at the end of the shop scene's path and fills the shared
 * GapInfo before the differences are shown.
 */
#include "shop/answers/ShopDetailAnswers.h"

#include <cmath>
#include <optional>
#include <string>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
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

// The "stat_diff" keys in their order of reading and the difference each fills; "exp_inc",
// "reel_speed" and "tension_recovery" are read twice, "gold_inc" never reaches m_GoldInc.
struct GapKey {
  const char* key;
  engine::OptString StatGapInfo::*field;
};
// The "time_enhance" key is read twice as well, into m_FishTime and m_TimeEnhance. A key that
// serves two fields needs one row for each, because a row writes a single field.
constexpr GapKey kGapKeys[] = {
    {"reel_speed", &StatGapInfo::m_ReelingSpeed},
    {"tension_recovery", &StatGapInfo::m_TensionRecovery},
    {"attack", &StatGapInfo::m_Atk},
    {"exp_inc", &StatGapInfo::m_ExpPer},
    {"critical", &StatGapInfo::m_CriPer},
    {"gold_inc", &StatGapInfo::m_GoldPer},
    {"time_enhance", &StatGapInfo::m_FishTime},
    {"hold_time_enhance", &StatGapInfo::m_HoldTimeEnhance},
    {"tension_enhance", &StatGapInfo::m_TensionEnhance},
    {"skill_rage_raise", &StatGapInfo::m_SkillRageRaise},
    {"attack_rage_raise", &StatGapInfo::m_AttackRageRaise},
    {"exp_inc", &StatGapInfo::m_ExpInc},
    {"crazy_rage_descend", &StatGapInfo::m_CrazyRageDescend},
    {"reel_rage_raise", &StatGapInfo::m_ReelRageRaise},
    {"high_tension_resist", &StatGapInfo::m_HighTensionResist},
    {"ph_tension_penalty", &StatGapInfo::m_PhTensionPenalty},
    {"anger_rage_descend", &StatGapInfo::m_AngerRageDescend},
    {"time_enhance", &StatGapInfo::m_TimeEnhance},
    {"hold_move_resist", &StatGapInfo::m_HoldMoveResist},
    {"fish_recovery_resist", &StatGapInfo::m_FishRecoveryResist},
    {"distance_rage_raise", &StatGapInfo::m_DistanceRageRaise},
    {"high_tension_attack_inc", &StatGapInfo::m_HighTensionAttackInc},
    {"release_rage_descend", &StatGapInfo::m_ReleaseRageDescend},
    {"ph_tension_recovery", &StatGapInfo::m_PhTensionRecovery},
    {"dive_rage_descend", &StatGapInfo::m_DiveRageDescend},
    {"ph_impact", &StatGapInfo::m_PhImpact},
    {"tension_resist", &StatGapInfo::m_TensionResist},
    {"hold_rage_raise", &StatGapInfo::m_HoldRageRaise},
    {"fish_move_jam", &StatGapInfo::m_FishMoveJam},
    {"reel_speed", &StatGapInfo::m_ReelSpeed},
    {"tension_recovery", &StatGapInfo::m_TensionRecovery},
};

}  // namespace

// Each field in the table is written on each call, with "0" where nothing usable came, so no
// difference of the product looked at before stays in the shared GapInfo.
void ReadStatGaps(const nlohmann::json& diff) {
  if (!diff.is_object()) {
    engine::Log::Warning("prod_item_info_ok: no \"stat_diff\" block; every difference counts as 0");
  }
  StatGapInfo& gap = CCharacterStatusInfo::GapInfo;
  std::string unread;
  for (const GapKey& k : kGapKeys) {
    // Without an object there is nothing to look up; the empty text then fails to parse and takes
    // the same path to "0" as a missing key.
    const engine::OptString text = diff.is_object() ? Text(diff, k.key) : engine::OptString();
    const std::optional<double> value = engine::TryParseDouble(engine::TextOrEmpty(text));
    // Infinity and NaN can come out of a parse as doubles, so they are turned away here together
    // with text that is no number. The search below includes the leading space and the trailing
    // comma to match whole keys: "tension_recovery" is not found inside " ph_tension_recovery,".
    if (!value || !std::isfinite(*value)) {
      // A key read twice is named once.
      if (unread.find(std::string(" ") + k.key + ",") == std::string::npos)
        unread += std::string(" ") + k.key + ",";
      gap.*(k.field) = "0";
    } else if (k.field == &StatGapInfo::m_FishMoveJam && *value > PacketAnalyzer_fishing::MAX_FISH_MOVE_JAM) {
      gap.*(k.field) = engine::NumberText(PacketAnalyzer_fishing::MAX_FISH_MOVE_JAM);
    } else {
      // The server's own text is kept, not the parsed number, so its way of writing the value is
      // unchanged.
      gap.*(k.field) = text;
    }
  }
  // A missing block has been logged above, and listing its keys here would only name the whole
  // table.
  if (diff.is_object() && !unread.empty()) {
    // Drops the comma after the last key.
    unread.pop_back();
    engine::Log::Warning("prod_item_info_ok: differences missing or not numbers, counted as 0:" + unread);
  }
}

namespace {

// The chosen level-up product's items; the first one's stats are asked for, the popup shows the
// last one's values.
void FillLevelUpDetail(const nlohmann::json& answer) {
  auto& rows = LevUpShopDataInfo::LevUpShopItemDetailList;
  // The list is shared and outlives the popup, so the rows of the product chosen before have to go
  // first.
  rows.clear();
  const nlohmann::json& items = JsonMember(answer, "prod_item_list");
  if (items.is_array()) {
    for (const nlohmann::json& item : items) {
      LevShopItemDetailData row;
      // Turns a missing field into empty text, as the row holds plain strings. The lambda refers
      // to the current item and is used only within this pass of the loop.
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
  // A product without items sends no request, but the popup below is still told to show.
  if (!rows.empty()) ShopPackets::SendShopItemDetailInfo(rows.front().m_ItemID, false);
  if (ShowLevupShop* screen = ShowLevupShop::Find()) screen->ShowLevShopDetail();
}

}  // namespace

void RecvShopItemDetailOK(const PacketReply& r) {
  SharedObject2& so = *SharedObject2::GetInstance();
  // This flag is tested first, so while it is up the auto-bait flag is neither looked at nor
  // lowered.
  if (so.m_LevUpShop) {
    FillLevelUpDetail(r.Json());
    return;
  }
  // ClickAutoBaitPenal raises this flag just before it asks for the content.
  if (so.g_AutoBaitShop) {
    // The auto-bait shop's product: its stats are asked for and its buy popup opens.
    const nlohmann::json& items = JsonMember(r.Json(), "prod_item_list");
    if (items.is_array() && !items.empty())
      ShopPackets::SendShopItemDetailInfo(engine::TextOrEmpty(Text(items.front(), "item_id")), false);
    // The popup takes its price, currency and product from what the click stored, not from this
    // answer, so it opens even when the item list is empty.
    if (CreateAutoBaitShop* shop = CreateAutoBaitShop::Find()) shop->ShowBuyPopUp();
    // The flag serves one answer. Left up, it would send the shop scene's next content answer into
    // this branch.
    so.g_AutoBaitShop = false;
    return;
  }
  CMyShopManager* shop = CMyShopManager::Find();
  if (!shop) {
    engine::Log::Warning("prod_item_info_ok: the shop is not open; the content is dropped");
    return;
  }
  const nlohmann::json& answer = r.Json();
  // The rows and the id map are cleared together, because the map holds positions in the rows.
  shop->LShopDetail.clear();
  shop->mHtDetailItemID.clear();
  const nlohmann::json& items = JsonMember(answer, "prod_item_list");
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
      // The position is the size before the row is added, so the first item gets "0" and the
      // second "1". An id that comes twice points to its later row.
      shop->mHtDetailItemID[engine::TextOrEmpty(row.ItemId)] = std::to_string(shop->LShopDetail.size());
      // These four fields are overwritten on each pass, so after a package of three items they
      // describe the third.
      so.currentItemGender = engine::TextOrEmpty(row.Gender);
      so.currentItemCtg = engine::TextOrEmpty(row.m_Parts);
      so.currentItemID = engine::TextOrEmpty(row.ItemId);
      so.currentItemQty = engine::TextOrEmpty(row.Qty);
      // The move comes last because the lines above still read the row.
      shop->LShopDetail.push_back(std::move(row));
    }
  }
  if (shop->LShopDetail.empty()) {
    // There is no first item to show or to ask about.
    engine::Log::Warning("prod_item_info_ok: the product has no items; nothing shown");
    return;
  }
  const bool coupons = shop->eNowSelectPanel == CMyShopManager::MyRoomPanel::Cupon;
  // Two or more items open the package list. A single item on the coupon tab is shown from the row
  // just read, while on another tab its full stats are asked for and RecvItemDetailInfo shows
  // them.
  if (shop->LShopDetail.size() >= 2) {
    shop->ShowPackageDetailList();
  } else if (coupons) {
    shop->ShowShopItemDetail(shop->LShopDetail.front());
  } else {
    ShopPackets::SendShopItemDetailInfo(engine::TextOrEmpty(shop->LShopDetail.front().ItemId), false);
  }
  // The coupon tab skips the differences, for a package of coupons too.
  if (coupons) return;
  ReadStatGaps(JsonMember(answer, "stat_diff"));
  CCharacterStatusInfo::ShowStateGap();
}

// Reads the stats into one record and then picks a single receiver for it. An open shop scene
// comes before m_LevUpShop here, whereas RecvShopItemDetailOK looks at that flag first.
void RecvItemDetailInfo(const PacketReply& r) {
  SharedObject2& so = *SharedObject2::GetInstance();
  const nlohmann::json& item = JsonMember(r.Json(), "item_info");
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
  // The flag is tested before the shop is looked up, so a click on a package's content row wins
  // even when the shop scene is found. It is lowered at once, as it stands for one answer.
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

// With the flag left up, the next item's stats would go to the package panel although no row there
// had asked for them.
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
