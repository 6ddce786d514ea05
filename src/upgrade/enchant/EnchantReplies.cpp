/*
 * Turns the server's answers about enchants and skill levels into shared state and popup contents.
 * Price answers fill the item popup or the SkillEnchantPrice record. An accepted enchant prepares
 * and shows the progress popup and sets m_EnchantStart, which hands control to EnchantGo::Update;
 * a refused one releases m_ItemEnchanting without starting the bar. Bind must have registered the
 * handlers before the dispatch table can reach them. State is written before the calls that read
 * it, so the order inside the handlers matters.
 */
#include "upgrade/enchant/EnchantReplies.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "character/requests/CharacterPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/SkillDataInfo.h"
#include "core/records/SkillEnchantPrice.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "inventory/controllers/cSkillEquip.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "upgrade/enchant/ClickSkillEnchant.h"
#include "upgrade/enchant/EnchantInfo.h"
#include "upgrade/enchant/EnchantStats.h"
#include "upgrade/enchant/EnchantWidgets.h"

using engine::GameObject;
using nlohmann::json;

namespace enchantreplies {
namespace {

constexpr unsigned kEnchantLoopSound = 6;
constexpr int kFailSound = 15;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// The answer's object `key`; an empty object (logged) when it is missing.
const json& Block(const PacketReply& r, const char* key) {
  // Being static, the empty object outlives the call, so callers can hold the returned reference
  // when the block is missing.
  static const json empty = json::object();
  const json& answer = r.Json();
  const auto it = answer.find(key);
  if (it != answer.end() && it->is_object()) return *it;
  engine::Log::Warning(r.res_id + ": no \"" + key + "\" object; its values read as empty");
  return empty;
}

void SetLabel(const engine::Weak<GameObject>& ref, const char* what, const std::string& text) {
  scenelookup::SetLabel(ref, what, text);
}

void ShowIcons(EnchantInfo& info) {
  const SharedObject2& so = Session();
  const cMyRoomPanel* panel = cMyRoomPanel::Find();
  const std::string category = panel ? panel->mSelectedCategory : "";
  const std::string& icon = engine::TextOrEmpty(so.SelectMyItemIcon);
  for (const engine::Weak<GameObject>* holder : {&info.ItemIcon, &info.ItemIconNext}) {
    if (GameObject* h = holder->get()) enchantui::HideHolder(*h);
  }
  for (const char* bg : {"Panel_Item/Sprite (bg)", "Panel_ItemAfter/Sprite (bg)"}) {
    GameObject* sprite = scenelookup::Required(*info.gameObject(), bg);
    if (auto* s = sprite ? sprite->GetComponent<engine::UISprite>() : nullptr)
      s->spriteName = so.SelectItemGradeBg;
  }
  for (const engine::Weak<GameObject>* holder : {&info.ItemIcon, &info.ItemIconNext}) {
    if (GameObject* h = holder->get()) enchantui::ShowInHolder(*h, category, icon);
  }
}

// RecvEnchantOk calls this just before RequestOpenTab, so the blocks built with the old level are
// discarded before the list is asked for again.
void DestroyItemBlocks() {
  const cMyRoomPanel* panel = cMyRoomPanel::Find();
  GameObject* list = panel ? panel->EquipPanel.get() : nullptr;
  GameObject* grid = list ? scenelookup::Required(*list, "UIGrid") : nullptr;
  if (!grid) return;
  for (GameObject* block : grid->children()) engine::Destroy(block);
}

void RequestOpenTab() { CharacterPackets::SendMyInfoTabList(Session().m_MyRoomClickMenuIndex); }

// Whether the reported level is a raise; levels that are not whole numbers count as none.
bool Raised(const std::string& prev, const std::string& curr) {
  const std::optional<int> before = enchantstats::Level(prev);
  const std::optional<int> after = enchantstats::Level(curr);
  if (!before || !after) {
    engine::Log::Warning("myitem_enchant_ok: levels \"" + prev + "\" and \"" + curr +
                         "\" are not whole numbers; shown as no raise");
    return false;
  }
  return *before < *after;
}

}  // namespace

void RecvEnchantCostOk(const PacketReply& r) {
  EnchantInfo* info = EnchantInfo::ItemPopup();
  // Without the popup nothing of the answer is kept, not even the coupon count.
  if (!info) return;
  SharedObject2& so = Session();
  const json& cost = Block(r, "cost");
  info->m_CurStateList.clear();
  info->m_NextStateList.clear();
  so.g_CurMyEnchantCuponCnt = JsonText(cost, "user_ench");
  // Both lists are filled in kStats order because SetItemState pairs values and names by position;
  // skipping an entry would shift the stats after it.
  for (const enchantstats::Stat& stat : enchantstats::kStats) {
    info->m_CurStateList.push_back(JsonText(cost, stat.current));
    info->m_NextStateList.push_back(JsonText(cost, stat.next));
  }
  info->SetItemState();
  SetLabel(info->BeforeLv, "BeforeLv", "+" + JsonText(cost, "curr_ench_lvl"));
  // SetEnchantPopup later copies this label into the progress popup's title.
  SetLabel(info->AfterLv, "AfterLv", "+" + JsonText(cost, "next_ench_lvl"));
  SetLabel(info->GoldNum, "GoldNum", JsonText(cost, "cost_gold"));
  SetLabel(info->CashNum, "CashNum", JsonText(cost, "cost_ench"));
  ShowIcons(*info);
  if (so.g_MyRoomEnchantTutorial && so.g_MyRoomTutorialEnchant5) {
    enchantui::TutorialStep("Camera/Anchor/Item_Enchant/Enchant5", false);
    Subsystems::Get<ITutorial>().OpenTutorial("57");
  }
}

// An ok answer means that the enchant was carried out, not that it succeeded; the levels in
// "result" decide that. Success and level are stored before m_EnchantStart is set, since
// ItemCompletion reads them once the bar is full.
void RecvEnchantOk(const PacketReply& r) {
  SharedObject2& so = Session();
  if (EnchantInfo* info = EnchantInfo::ItemPopup()) info->SetEnchantPopup();
  enchantui::SetActive(enchantui::Popup("popup_Enchant_Progress"), true);
  const json& result = Block(r, "result");
  const std::string prev = JsonText(result, "prev_ench_lvl");
  const std::string curr = JsonText(result, "curr_ench_lvl");
  enchantui::PlayLoopSound(kEnchantLoopSound, true);
  so.m_ItemEnchantSuccess = Raised(prev, curr);
  so.m_ItemCurInchantLev = "+" + curr;
  so.m_EnchantStart = true;
  CharacterPackets::SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  DestroyItemBlocks();
  RequestOpenTab();
}

void RecvEnchantFail(const PacketReply& r) {
  const std::string code = r.Str("code");
  // Both shortages open the exchange prompt for what is lacking; other codes go straight to the
  // release and the failure sound.
  if (code == "not_enough_gold") {
    GlobalFunc::ShowAskExchange("90", "Gold");
  } else if (code == "not_enough_enchant_coupon") {
    GlobalFunc::ShowAskExchange("92", "Coupon");
  }
  // Without this release EnchantGo::OnClick would go on ignoring clicks after a refusal.
  Session().m_ItemEnchanting = false;
  Subsystems::Get<IFeedback>().PlayEffectSound(kFailSound);
}

void RecvSkillInfo(const PacketReply& r) {
  SharedObject2& so = Session();
  const json& levels = Block(r, "skill_info");
  SkillDataInfo::m_UpSkillLev = JsonText(levels, "up");
  SkillDataInfo::m_DownSkillLev = JsonText(levels, "down");
  SkillDataInfo::m_LarSkillLev = JsonText(levels, "lar");
  // This check clears its own flag and ends the handler, so the fishing scene gets no levels from
  // this answer. With three levels of 1 the tutorial index becomes "5"; a level such as "2", or an
  // unreadable one, reports the tutorial complete as "skip" instead.
  if (so.g_CheckTutorial_5) {
    const auto first = [](const std::string& level) { return enchantstats::Level(level) == 1; };
    if (first(SkillDataInfo::m_UpSkillLev) && first(SkillDataInfo::m_DownSkillLev) &&
        first(SkillDataInfo::m_LarSkillLev)) {
      so.g_CurTutorialIndex = "5";
    } else {
      Subsystems::Get<ITutorial>().SendTutorialComplete("skip", "5");
      so.g_ItemTutorial = false;
    }
    so.g_CheckTutorial_5 = false;
    return;
  }
  if (GameObject::Find("Ingame")) {
    Subsystems::Get<IFishingScene>().SetSkillLev(SkillDataInfo::m_UpSkillLev, SkillDataInfo::m_DownSkillLev,
                                                 SkillDataInfo::m_LarSkillLev);
  }
}

void RecvSkillEnchantInfo(const PacketReply& r) {
  SharedObject2& so = Session();
  const json& cost = Block(r, "cost");
  // The record is filled before the panel is refreshed, and it stays in use afterwards:
  // SetSkillEnchantPopup and EnchantGo's SkillTitle take their levels from it.
  SkillEnchantPrice::m_CurEnchantLev = JsonText(cost, "curr_ench_lvl");
  SkillEnchantPrice::m_NextEnchantLev = JsonText(cost, "next_ench_lvl");
  SkillEnchantPrice::m_CostGold = JsonText(cost, "cost_gold");
  SkillEnchantPrice::m_CostEnchantCoupon = JsonText(cost, "cost_ench");
  SkillEnchantPrice::m_CurEnchantCouponCnt = JsonText(cost, "user_ench");
  if (GameObject* manager = scenelookup::Required("MyInfoManager")) {
    if (auto* skills = scenelookup::RequiredComponent<cSkillEquip>(*manager, "cSkillEquip"))
      skills->SetSkillInfo();
  }
  if (so.m_IsSkillEnchant) {
    if (ClickSkillEnchant* button = ClickSkillEnchant::InScene()) button->SetEnchantCuponCnt();
  }
  // SkillCompletion sets the done flag, after which price answers no longer open this tutorial.
  if (so.g_MyRoomSkillEnchantTutorial && !so.g_MyRoomSkillEnchantDone)
    Subsystems::Get<ITutorial>().OpenTutorial("62");
}

// The answer's contents are not read: a skill enchant has no failure outcome here, and
// SkillCompletion shows success. Refusals arrive through RecvEnchantFail.
void RecvSkillEnchantOK(const PacketReply&) {
  if (EnchantInfo* info = EnchantInfo::SkillPopup()) info->SetSkillEnchantPopup();
  enchantui::SetActive(enchantui::Popup("popup_Enchant_Progress"), true);
  Session().m_EnchantStart = true;
}

void Bind() {
  // The strings are lookup names and must stay as the dispatch rows spell them.
  DispatchTable::Bind("RecvEnchantCostOk", RecvEnchantCostOk);
  DispatchTable::Bind("RecvEnchantOk", RecvEnchantOk);
  DispatchTable::Bind("RecvEnchantFail", RecvEnchantFail);
  DispatchTable::Bind("RecvSkillInfo", RecvSkillInfo);
  DispatchTable::Bind("RecvSkillEnchantInfo", RecvSkillEnchantInfo);
  DispatchTable::Bind("RecvSkillEnchantOK", RecvSkillEnchantOK);
  // The two refusals stop the enchant's loop sound around the refusal handler.
  DispatchTable::Bind("SoundScript.StopSound(6)",
                      [](const PacketReply&) { enchantui::StopLoopSound(kEnchantLoopSound); });
}

}  // namespace enchantreplies
