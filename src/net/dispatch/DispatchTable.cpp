/*
 * Links server replies to the code that handles them in two stages. The constant rows tie a reply
 * id to handler names, and a map filled at run time ties those names to functions. Subsystems call
 * Bind while they are installed; later Find gives the row for a reply and Call runs a handler by
 * its name. The rows also carry popup, logging and condition fields, which are only stored here
 * and not acted on. A new handler name must appear in a row or in kCalledNames before it can be
 * bound.
 */
#include "net/dispatch/DispatchTable.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "platform/Log.h"
#include "platform/Threads.h"

namespace {

using P = FailurePopup;

// Owners: 3 the dispatcher itself, 4 start-up and login, 5 character and equipment, 6 fishing
// session, 9 item upgrades, 10 shops, 11 aquariums, 12 friends and mail, 13 quests and raids.
constexpr DispatchRow kRows[] = {
    // Answers that only drop their pending record.
    {.id = "guest_to_kakao_ok"},
    {.id = "combined_fail", .logBefore = "combined_fail"},
    {.id = "friend_kakao_ok"},
    {.id = "fishing_done_fail",
     .handler = "RecvLandingFail",
     .owner = 6,
     .logBefore = "fishing_done_fail!!!!!!!!!!!!!!!!!!!!!!!!!!!",
     .roundAnswer = true},
    {.id = "send_gift_to_friend_ok"},
    {.id = "friend_aquarium_casting_ok"},
    {.id = "event_aqua_point_reward_ok"},

    // The dispatcher's own reactions.
    {.id = "guest_to_kakao_fail", .handler = "guest_to_kakao_fail"},
    {.id = "friend_kakao_fail", .handler = "friend_kakao_fail"},
    {.id = "follow_friend_ok", .handler = "RecvFollowFriendOK", .owner = 12, .after = "follow_friend_ok"},
    {.id = "giveup_nibble_ok", .handler = "giveup_nibble_ok", .owner = 6, .onlyWhenAsked = true},
    {.id = "super_raid_join_fail", .handler = "super_raid_join_fail"},
    {.id = "super_raid_deal_ok", .handler = "super_raid_deal_ok", .owner = 6, .roundAnswer = true},
    {.id = "server_property_ok", .handler = "server_property_ok", .owner = 4},
    {.id = "myitem_unequip_ok", .handler = "myitem_unequip_ok", .owner = 5, .arg = "false"},
    {.id = "myitem_info_ok", .handler = "myitem_info_ok", .owner = 5},
    {.id = "myitem_sell_ok", .handler = "myitem_sell_ok", .owner = 8},
    {.id = "myitem_sell_supply_ok", .handler = "myitem_sell_ok", .owner = 8},
    {.id = "myitem_slot_purchase_ok", .handler = "myitem_slot_purchase_ok", .owner = 8},
    {.id = "myitem_repair_ok", .handler = "myitem_repair_ok", .owner = 8},
    {.id = "mail_note_read_ok", .handler = "mail_note_read_ok", .owner = 12},
    {.id = "mail_note_delete_ok", .handler = "mail_note_read_ok", .owner = 12},
    {.id = "myitem_repair_all_equpied_cost_fail",
     .handler = "myitem_repair_all_equpied_cost_fail",
     .owner = 5},
    {.id = "casting_fail", .handler = "casting_fail", .owner = 6, .roundAnswer = true},
    {.id = "super_raid_casting_fail", .handler = "casting_fail", .owner = 6, .roundAnswer = true},
    {.id = "collection_reward_ok", .handler = "collection_reward_ok", .owner = 13},
    {.id = "mail_gift_earn_ok", .handler = "mail_gift_earn_ok", .owner = 12},
    {.id = "mail_note_send_ok", .handler = "mail_note_send_ok", .owner = 12},
    {.id = "retry_fail", .handler = "retry_fail", .owner = 7, .popup = P::ShopErrorCode, .roundAnswer = true},
    {.id = "exec_grow_costume_fail", .handler = "exec_grow_costume_fail", .owner = 9, .popup = P::ShowPopup},
    {.id = "gacha_exec_fail", .handler = "gacha_exec_fail", .owner = 10, .popup = P::ShopErrorCode},
    {.id = "mail_gift_earn_fail", .handler = "mail_gift_earn_fail", .owner = 12},
    {.id = "prod_pruchase_fail", .handler = "prod_pruchase_fail", .owner = 10, .popup = P::ShopErrorCode},
    {.id = "tutorial_item_create_ok", .handler = "tutorial_item_create_ok", .owner = 13},
    {.id = "tutorial_item_create_fail", .handler = "tutorial_item_create_fail", .owner = 13},
    {.id = "enter_stage_fail", .handler = "enter_stage_fail", .owner = 6, .onlyWhenAsked = true},
    {.id = "iap_ready_ok",
     .handler = "RecvPurchaseReady",
     .owner = 10,
     .after = "iap_ready_ok",
     .logBefore = "***TRX RESULT:iap_ready_ok"},
    {.id = "iap_ready_fail", .handler = "iap_ready_fail"},
    {.id = "iap_done_ok", .handler = "RecvPurchaseDone", .owner = 10, .after = "iap_done_ok"},
    {.id = "iap_done_fail", .handler = "iap_done_fail"},
    // A failed item detail of the package shop lowers its flag; nothing is shown.
    {.id = "item_detail_before_issued_fail", .handler = "RecvItemDetailFail", .owner = 10},

    // Failures shown with the server's message for their code.
    {.id = "friend_aquarium_casting_fail", .popup = P::ShowPopup},
    {.id = "signup_fail", .popup = P::ShowPopup, .onlyWhenAsked = true},
    {.id = "create_character_fail", .popup = P::ShowPopup},
    {.id = "myitem_repair_fail", .popup = P::ShowPopup},
    {.id = "follow_friend_fail", .popup = P::ShowPopup},
    {.id = "mail_return_fail", .popup = P::ShowPopup},
    {.id = "mail_cancel_fail", .popup = P::ShowPopup},
    {.id = "mail_send_fail", .popup = P::ShowPopup},
    {.id = "prod_item_info_fail", .popup = P::ShowPopup},
    {.id = "myitem_sell_supply_fail", .popup = P::ShowPopup},
    {.id = "myitem_sell_fail", .popup = P::ShowPopup},
    {.id = "myitem_info_fail", .popup = P::ShowPopup},
    {.id = "open_treasure_fail", .popup = P::ShowPopup},
    {.id = "myitem_supply_info_fail", .popup = P::ShowPopup},
    {.id = "item_sell_fail", .popup = P::ShowPopup},
    {.id = "mail_note_send_fail", .popup = P::ShowPopup},
    {.id = "event_aqua_info_fail", .popup = P::ShowPopup},
    {.id = "aquarium_move_fish_fail", .popup = P::ShowPopup},
    {.id = "curr_attend_fail", .popup = P::ShowPopup},
    {.id = "iap_pkg_list_fail", .popup = P::ShowPopup},

    // Failures with shop-related codes.
    {.id = "quest_complete_fail", .popup = P::ShopErrorCode},
    {.id = "myitem_slot_purchase_fail", .popup = P::ShopErrorCode},

    // Start-up, login and the main menu. The answers that change who the player is act only on
    // a request of theirs.
    {.id = "login_ok",
     .handler = "RecvLoginOk",
     .owner = 4,
     .logBefore = "TRX Process login_ok packet START",
     .logAfter = "TRX Process login_ok packet END",
     .onlyWhenAsked = true},
    {.id = "login_fail", .handler = "RecvLoginFail", .owner = 4, .onlyWhenAsked = true},
    {.id = "basic_info_fail", .handler = "RecvLoginFail", .owner = 4},
    {.id = "guest_check_ok", .handler = "RecvGuestCheckOK", .owner = 4, .onlyWhenAsked = true},
    {.id = "guest_check_fail", .handler = "RecvGuestCheckFail", .owner = 4, .onlyWhenAsked = true},
    {.id = "signup_ok", .handler = "RecvSignupOk", .owner = 4, .onlyWhenAsked = true},
    {.id = "create_character_ok", .handler = "RecvCreateCharacter", .owner = 4},
    {.id = "secede_ok",
     .handler = "RecvSecedeOK",
     .owner = 4,
     .after = "ClearGuestLogin",
     .onlyWhenAsked = true},
    // A refused withdrawal says why; the device keeps its data.
    {.id = "secede_fail", .popup = P::ShowPopup, .onlyWhenAsked = true},
    {.id = "push_config_info_ok", .handler = "RecvConfigInfo", .owner = 4},
    {.id = "main_scene_info_ok", .handler = "RecvMainSceneInfoOk", .owner = 4},

    // Character, equipment and supplies.
    {.id = "combined_ok", .handler = "RecvIngameCommends", .owner = 5},
    {.id = "equip_info_ok", .handler = "RecvMyEquipOK", .owner = 5},
    {.id = "basic_info_ok", .handler = "RecvBasicInfoOK", .owner = 5},
    {.id = "supply_info_ok", .handler = "RecvSupplyInfoOK", .owner = 5},
    {.id = "stat_info_ok", .handler = "RecvStatInfoOK", .owner = 5},
    {.id = "myitem_list_ok", .handler = "RecvMyitemlistOK", .owner = 5},
    {.id = "myitem_equip_ok", .handler = "RecvItemEquipOK", .owner = 5},
    {.id = "myitem_supply_list_ok", .handler = "RecvMyItemSupplyInfoOK", .owner = 5},
    {.id = "myitem_supply_info_ok", .handler = "RecvMySupplyItemDetailInfoOK", .owner = 5},
    {.id = "myitem_coupon_list_ok", .handler = "RecvCouponListOK", .owner = 5},
    {.id = "myitem_equip_supply_ok", .handler = "RecvItemSupplyEquipOK", .owner = 5, .arg = "false"},
    {.id = "myitem_unequip_supply_ok", .handler = "RecvItemSupplyEquipOK", .owner = 5, .arg = "true"},
    {.id = "prod_info_via_item_ok", .handler = "RecvFastSupplyItemInfo", .owner = 5},
    {.id = "prod_info_via_item_fail", .handler = "NoRecvSupplyItem", .owner = 5},
    {.id = "inventory_info_ok", .handler = "RecvInventoryInfoOK", .owner = 5},
    {.id = "myitem_repair_all_equpied_cost_ok", .handler = "RecvAllRepairItem", .owner = 5},
    // Refused wear requests put back what their sending changed; two of them also say why.
    {.id = "myitem_equip_fail", .handler = "RecvItemEquipFail", .owner = 5, .popup = P::ShowPopup},
    {.id = "myitem_equip_supply_fail", .handler = "RecvItemEquipFail", .owner = 5, .popup = P::ShowPopup},
    {.id = "myitem_unequip_supply_fail", .handler = "RecvItemEquipFail", .owner = 5},

    // Fishing session. The answers that move a round act only while the round waits for them.
    {.id = "enter_stage_ok", .handler = "RecvEnterStageOK", .owner = 6, .onlyWhenAsked = true},
    {.id = "region_info_ok", .handler = "RecvStageInfo", .owner = 6},
    {.id = "casting_ok", .handler = "RecvEnterCastingOK", .owner = 6, .roundAnswer = true},
    {.id = "super_raid_casting_ok", .handler = "RecvEnterCastingOK", .owner = 6, .roundAnswer = true},
    {.id = "retry_ok", .handler = "RecvRetryOK", .owner = 6, .roundAnswer = true},
    {.id = "fishing_done_ok", .handler = "RecvLandingOK", .owner = 6, .roundAnswer = true},

    // Item upgrades.
    {.id = "synth_info_ok", .handler = "RecvSynthInfoOK", .owner = 9},
    {.id = "synth_exec_ok", .handler = "RecvSynthStartOK", .owner = 9},
    {.id = "synth_info_fail", .handler = "CSynthPenal.GetSynthError", .owner = 9},
    {.id = "synth_exec_fail", .handler = "CSynthPenal.GetSynthError", .owner = 9},
    {.id = "trans_info_ok", .handler = "RecvTransInfoOK", .owner = 9},
    {.id = "trans_exec_ok", .handler = "RecvTransStartOK", .owner = 9},
    {.id = "trans_info_fail", .handler = "CTransPenal.GetTransError", .owner = 9},
    {.id = "trans_exec_fail", .handler = "CTransPenal.GetTransError", .owner = 9},
    {.id = "myitem_enchant_cost_ok", .handler = "RecvEnchantCostOk", .owner = 9},
    {.id = "myitem_enchant_ok", .handler = "RecvEnchantOk", .owner = 9},
    {.id = "myitem_enchant_fail",
     .handler = "RecvEnchantFail",
     .owner = 9,
     .after = "SoundScript.StopSound(6)"},
    {.id = "skill_enchant_fail",
     .handler = "RecvEnchantFail",
     .owner = 9,
     .before = "SoundScript.StopSound(6)"},
    {.id = "skill_info_ok", .handler = "RecvSkillInfo", .owner = 9},
    {.id = "skill_enchant_cost_ok", .handler = "RecvSkillEnchantInfo", .owner = 9},
    {.id = "skill_enchant_ok", .handler = "RecvSkillEnchantOK", .owner = 9},
    {.id = "myitem_growth_info_ok", .handler = "ShowMyitemGrowthItemInfoOK", .owner = 9},
    {.id = "exec_grow_costume_ok", .handler = "RecvExecGroCostumeOK", .owner = 9},
    {.id = "prod_item_growth_info_ok", .handler = "ShopItemGrowInfoOK", .owner = 9},

    // Shops and store purchases.
    {.id = "iap_list_ok", .handler = "RecvInappList", .owner = 10},
    {.id = "gacha_coupon_list_ok", .handler = "RecvGachaCouponlistOK", .owner = 10},
    {.id = "prod_list_ok", .handler = "RecvShopItemListOK", .owner = 10},
    {.id = "prod_item_info_ok", .handler = "RecvShopItemDetailOK", .owner = 10},
    {.id = "prod_pruchase_ok", .handler = "RecvShopItemBuyOK", .owner = 10},
    {.id = "item_detail_before_issued_ok", .handler = "RecvItemDetailInfo", .owner = 10},
    {.id = "iap_pkg_list_ok", .handler = "RecvDirectBuyInfoOK", .owner = 10},
    {.id = "prod_package_list_ok", .handler = "RecvPackageListOK", .owner = 10},
    {.id = "prod_package_item_list_ok", .handler = "RecvPackageDetailListOK", .owner = 10},
    {.id = "gacha_prize_list_ok", .handler = "RecvLuckListOK", .owner = 10},
    {.id = "gacha_exec_ok", .handler = "RecvLuckExecOK", .owner = 10},
    {.id = "open_treasure_ok", .handler = "RecvTreasureOpenOK", .owner = 10},

    // Aquariums.
    {.id = "add_to_aquarium_ok", .handler = "RecvAddToAquariumFishOK", .owner = 11},
    {.id = "add_to_aquarium_fail", .handler = "RecvAddToAquariumFishFail", .owner = 11},
    {.id = "sell_fish_ok", .handler = "RecvSellFishOK", .owner = 11},
    {.id = "aquarium_list_ok", .handler = "RecvAquariumListOK", .owner = 11},
    {.id = "aquarium_fish_list_ok", .handler = "RecvAquariumFishListOK", .owner = 11},
    {.id = "aquarium_set_base_ok", .handler = "RecvAquariumSetBaseOK", .owner = 11},
    {.id = "aquarium_sell_ok", .handler = "RecvAquariumSellOK", .owner = 11},
    {.id = "aquarium_store_list_ok", .handler = "RecvAquariumStoreListOK", .owner = 11},
    {.id = "aquarium_purchase_ok", .handler = "RecvAquariumPurchaseOK", .owner = 11},
    // The refusal's message is shown after the bought tank type is forgotten.
    {.id = "aquarium_purchase_fail",
     .handler = "RecvAquariumPurchaseFail",
     .owner = 11,
     .popup = P::ShowPopup},
    {.id = "aquarium_gather_gold_ok", .handler = "RecvAquaHavestOK", .owner = 11},
    {.id = "aquarium_move_fish_ok", .handler = "RecvAquaMoveFishOK", .owner = 11},
    {.id = "friend_aquarium_list_ok", .handler = "RecvFriendAquariumListOK", .owner = 11},
    {.id = "friend_aquarium_info_ok", .handler = "RecvFriendAquariumFishListOK", .owner = 11},
    {.id = "add_to_event_aqua_ok", .handler = "RecvAddToEventAquaFishOK", .owner = 11},
    {.id = "event_aqua_info_ok", .handler = "RecvEventAquaInfoOK", .owner = 11},
    {.id = "event_aqua_fish_list_ok", .handler = "RecvEventAquaFishListOK", .owner = 11},
    {.id = "event_aqua_collect_goal_ok", .handler = "RecvEventAquaCollectGoalOK", .owner = 11},
    {.id = "event_aqua_point_reward_list_ok", .handler = "RecvEventAquaShowRewardOK", .owner = 11},
    {.id = "event_aqua_point_reward_exec_ok", .handler = "RecvEventAquaPointRewardOK", .owner = 11},

    // Friends, mail and rankings.
    {.id = "unfollow_friend", .handler = "RecvUnFollowFriendOK", .owner = 12},
    {.id = "unfollow_friend_ok", .handler = "RecvUnFollowFriendOK()", .owner = 12},
    {.id = "target_info_ok", .handler = "RecvTargetInfoOK", .owner = 12},
    {.id = "friend_list_ok", .handler = "RecvFriendListOK", .owner = 12},
    // A refused list ends the friend scene's loading; nothing is shown.
    {.id = "friend_list_fail", .handler = "RecvFriendListFail", .owner = 12},
    {.id = "feed_list_for_all_ok", .handler = "RecvAllFriendFeedInfo", .owner = 12},
    {.id = "invite_kakao_before_send_ok", .handler = "RecvKakaoBeforSendOK", .owner = 12},
    {.id = "mail_note_list_ok", .handler = "RecvMailNoteListOK", .owner = 12},
    {.id = "mail_gift_list_ok", .handler = "RecvMailGiftListOK", .owner = 12},
    {.id = "mail_attach_accept_fail", .handler = "MailAttachAcceptFail", .owner = 12},
    {.id = "ranking_ok", .handler = "RecvRankingOK", .owner = 12},
    {.id = "ranking_prev_ok", .handler = "RecvRankingPrevOK", .owner = 12},
    {.id = "ranking_curr_ok", .handler = "RecvRankingCurrOK", .owner = 12},
    {.id = "ranking_curr_prize_ok", .handler = "RecvRankingRewardItemOK", .owner = 12},
    {.id = "ranking_prev_reward_ok", .handler = "RankingPrevRewardOK", .owner = 12},
    {.id = "stage_boss_fish_ok", .handler = "RecvStageBossFishOK", .owner = 12},

    // Quests, tutorial, attendance, collection and raids.
    {.id = "quest_in_progress_ok", .handler = "RecvQuestProgressOK", .owner = 13},
    {.id = "quest_stage_ok", .handler = "RecvQuestStageOK", .owner = 13},
    {.id = "quest_list_ok", .handler = "RecvStageQuestListOK", .owner = 13},
    {.id = "quest_exec_ok", .handler = "RecvQuestExecOK", .owner = 13},
    {.id = "quest_complete_ok", .handler = "RecvQuestCompleteOK", .owner = 13},
    {.id = "current_tutorial_ok", .handler = "RecvCurTutorialOK", .owner = 13},
    {.id = "tutorial_complete_ok", .handler = "RecvTutorialOK", .owner = 13},
    {.id = "tutorial_list_ok", .handler = "RecvTutorialListOK", .owner = 13},
    {.id = "curr_attend_ok", .handler = "RecvAttendanceInfoOK", .owner = 13},
    {.id = "curr_hottime_ok", .handler = "RecvHottimeInfo", .owner = 13},
    {.id = "collection_list_ok", .handler = "RecvCollectionList", .owner = 13},
    {.id = "collection_status_ok", .handler = "RecvFishCollectionOk", .owner = 13},
    {.id = "collection_top_record_ok", .handler = "RecvCoollectionTopRecord", .owner = 13},
    {.id = "collection_reward_fail", .handler = "CollectionRewardFail", .owner = 13},
    {.id = "super_raid_list_ok", .handler = "RecvSuperRaidListOK", .owner = 13},
    {.id = "super_raid_info_ok", .handler = "RecvSuperRaidRecordInfoOK", .owner = 13},
    {.id = "super_raid_join_ok", .handler = "RecvRaidJoinOK", .owner = 13},
    {.id = "super_raid_reward_ok", .handler = "RecvSuperRaidRewardOK", .owner = 13},
    {.id = "super_raid_bait_list_ok", .handler = "RecvSuperRaidBaitListOK", .owner = 13},
    {.id = "raid_reward_list_ok", .handler = "RecvRaidRewardList", .owner = 13},
};

// Handlers the dispatcher's reactions call by name, besides those the rows name.
constexpr std::string_view kCalledNames[] = {
    "RecvMyitemDetailInfoOK",     // myitem_info_ok, the item detail popup
    "RecvSynthItemDetailInfoOK",  // myitem_info_ok, an upgrade screen waiting for a material
    "RecvTransItemDetailInfoOK",  // (named by IUpgrade::ItemDetailHandler)
    "EnterRaidStage",             // enter_stage_fail while a raid starts: the sunny stage entry
    "CastingFail",                // casting_fail and super_raid_casting_fail, fishing session
};

// Holds the bindings, shared by Bind, IsBound, Call and UnbindAll. As a function-local static it
// is built on first use, so it does not depend on the initialization order of other source files.
// The keys are owned strings, so a caller may bind under a temporary name. std::less<> lets find
// take a string_view directly, without building a string for each lookup. The map has no lock of
// its own.
std::map<std::string, ReplyHandler, std::less<>>& Bound() {
  static std::map<std::string, ReplyHandler, std::less<>> bound;
  return bound;
}

}  // namespace

// Gives the rows in table order. The array is constant and lives as long as the program, so spans,
// row pointers and the names inside them stay valid, also across UnbindAll. The install check
// walks this span and compares each row's owner, so a row added with a handler makes its owner's
// install throw until that owner's handler is bound.
std::span<const DispatchRow> DispatchTable::Rows() { return kRows; }

// Looks a row up by reply id, not by handler name, and the two often differ: "mail_note_delete_ok"
// finds the row whose handler is "mail_note_read_ok". An unknown id gives a null pointer, which
// the caller must test. A row that is found says nothing about whether its handler is bound;
// IsRowBound answers that.
const DispatchRow* DispatchTable::Find(std::string_view resId) {
  // Built once: the first row of each id, as a scan from the top would find it.
  static const auto byId = [] {
    std::unordered_map<std::string_view, const DispatchRow*> m;
    // emplace leaves an existing entry alone, which is what lets the first of two equal ids win;
    // assigning through operator[] would let the last one win. The keys are views of the ids in
    // kRows and need no copies.
    for (const DispatchRow& row : kRows) m.emplace(row.id, &row);
    return m;
  }();
  auto it = byId.find(resId);
  return it == byId.end() ? nullptr : it->second;
}

// Collects the names that may be bound, each once, in the order they first appear. The first rows
// without handlers or steps add nothing, so the list starts with "RecvLandingFail" from
// fishing_done_fail. Reply ids and log texts are not included: an id is bindable only if it also
// serves as a handler or step name.
std::vector<std::string_view> DispatchTable::Names() {
  std::vector<std::string_view> names;
  auto add = [&](std::string_view n) {
    // Empty fields are dropped, so a row that only shows a popup adds nothing. The duplicate test
    // scans the whole list so far, which makes a full build quadratic; Bind therefore keeps the
    // result in a set.
    if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  };
  // Several rows may share one name. myitem_enchant_fail adds "RecvEnchantFail" and then its after
  // step "SoundScript.StopSound(6)"; skill_enchant_fail uses the same two names, with the step
  // before the handler, and adds nothing new. One binding then serves both rows.
  for (const DispatchRow& row : kRows) {
    add(row.before);
    add(row.handler);
    add(row.after);
  }
  // These names belong to no row, so without this line Bind would reject them. For the same reason
  // the install check, which goes by rows, does not report one that is left unbound; it shows up
  // as the warning in Call.
  for (std::string_view n : kCalledNames) add(n);
  return names;
}

// Sets the function for a handler name, replacing an earlier one, so installing twice is no error.
// The name is checked against Names first, which makes a misspelt one fail at start instead of
// leaving a handler that nothing calls. For example "myitem_sell_supply_ok" is refused, because
// its row calls "myitem_sell_ok", while "follow_friend_ok" is accepted as an after step.
void DispatchTable::Bind(std::string_view name, ReplyHandler handler) {
  TW_MAIN_THREAD_ONLY("binding a dispatch handler");
  // Built on the first call and kept for good, which works because rows and called names are
  // constants. The temporary vector may go away: the views point at the string literals, not into
  // the vector.
  static const auto known = [] {
    const auto names = Names();
    return std::unordered_set<std::string_view>(names.begin(), names.end());
  }();
  if (!known.contains(name))
    throw std::logic_error("DispatchTable: no row calls a handler named " + std::string(name));
  // The check above comes first, so a refused name leaves the map as it was. An empty handler is
  // stored like another one, but IsBound and Call treat it as not bound.
  Bound()[std::string(name)] = std::move(handler);
}

// Takes a handler or step name, not a reply id. A name that no row knows simply gives false here,
// without the exception Bind throws.
bool DispatchTable::IsBound(std::string_view name) {
  auto it = Bound().find(name);
  return it != Bound().end() && it->second;
}

// Runs the handler bound to a name and tells whether there was one. The reply is passed on
// unchanged, so a handler can hand its reply to another by name, as enter_stage_fail does with
// "EnterRaidStage"; such nested calls work because nothing is locked. An exception from the
// handler passes through to the caller.
bool DispatchTable::Call(std::string_view name, const PacketReply& reply) {
  auto it = Bound().find(name);
  if (it == Bound().end() || !it->second) {
    // A missing handler is no error at this point: the client goes on without the reaction. The
    // line gives both the name and the reply id, since one name can be reached from several
    // replies, as "casting_fail" is from two.
    engine::Log::Warning("TRX no handler bound yet: " + std::string(name) + " (res_id " + reply.res_id + ")");
    return false;
  }
  // A copy: a handler may rebind itself.
  ReplyHandler handler = it->second;
  // Running the copy also keeps the function alive if the handler calls UnbindAll, which destroys
  // the stored one.
  handler(reply);
  return true;
}

// A row without a handler counts as bound, because there is nothing to wait for: signup_fail only
// shows a popup. The before and after steps are not looked at. With RecvSecedeOK bound and
// ClearGuestLogin not, the secede_ok row still gives true, so a caller that needs the steps must
// test them with IsBound, as GapsOf does.
bool DispatchTable::IsRowBound(const DispatchRow& row) { return row.handler.empty() || IsBound(row.handler); }

// Drops the bindings of all subsystems, not just those of the dispatcher, so a caller has to
// install again before replies are handled; until then Call warns and returns false. The rows, the
// id lookup and the set of known names are constant and stay. Calling it on an empty map does
// nothing, which matters because ResetClientState reaches it twice, through UninstallClient and
// through ResetNetState.
void DispatchTable::UnbindAll() { Bound().clear(); }
