/*
 * Takes the server's answer about a supply, keeps its values as text in static fields and draws
 * them on the screen that asked. RecvMySupplyItemDetailInfoOK checks the blocks that the asking
 * scene needs, stores the supply, then lets the route show it; ShowInMyInfo and ShowInFishingScene
 * are the screen steps. Those steps read the static fields instead of taking arguments, so storing
 * has to come first. SharedObject2::SendScene decides which blocks are read, and the fishing scene
 * draws its lines through CMyItemDetailInfo::m_Ability as well as the fields here.
 */
#include "character/detail/MySupplyItemDetailInfo.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "character/detail/DetailWidgets.h"
#include "character/ingame/InvenList.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/stats/StatBlock.h"
#include "character/ui/Widgets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/NetNumber.h"

using engine::GameObject;
using engine::TextOrEmpty;
using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Returns a reference into `res`, so the result is usable only while `res` lives unchanged. Only
// the presence of the members is checked, not their type: a member holding null passes.
const nlohmann::json& Block(const nlohmann::json& res, const char* key,
                            std::initializer_list<const char*> members) {
  auto it = res.find(key);
  if (it == res.end() || !it->is_object()) {
    throw std::runtime_error(std::string("myitem_supply_info_ok: no \"") + key + "\" block");
  }
  for (const char* m : members) {
    if (!it->contains(m)) {
      throw std::runtime_error(std::string("myitem_supply_info_ok: \"") + key + "\" lacks \"" + m + "\"");
    }
  }
  return *it;
}

// StoreStats fills the description and the seven stats; the lines here cover the rest. m_Ability
// is not touched, so it keeps its earlier value.
void StoreSupply(const nlohmann::json& info) {
  using H = MySupplyItemDetailInfo;
  H::m_ItemID = JsonText(info, "item_id");
  H::m_Qty = JsonText(info, "qty");
  H::m_Parts = JsonText(info, "parts");
  H::m_ReqLev = JsonText(info, "req_lvl");
  H::m_ItemGrade = JsonText(info, "item_grade");
  H::m_CanEquipYN = JsonText(info, "can_equip_yn");
  H::m_CurEquipYN = JsonText(info, "curr_equiped_yn");
  H::StoreStats(info);
  H::m_SellCost = JsonText(info, "sell_cost");
}

// Reads the differences before drawing them, then hides the synthesis button of the my-info popup
// when that popup is in the scene.
void ShowGaps(const nlohmann::json& diff) {
  CCharacterStatusInfo::ReadStatDiffShort(diff);
  CCharacterStatusInfo::ShowStateGap();
  if (GameObject* popup = GameObject::Find("UI/Camera/PanelpopupEq"))
    Show(Part(*popup, "ButtonSynth"), false);
}

// The fishing scene's item popup for a supply.
void ShowIngame() {
  using H = MySupplyItemDetailInfo;
  // ShowIngameSupplyDetailInfo prints this string as the ability line. Without the clear, the
  // ability of an owned item shown earlier would appear under the supply.
  CMyItemDetailInfo::m_Ability.clear();
  if (GameObject* listObj = GameObject::Find("InvenList")) {
    auto* list = listObj->GetComponent<InvenList>();
    if (GameObject* popup = list ? list->Popup.get() : nullptr) {
      Show(Part(*popup, "Enchant"), false);
      if (GameObject* parent = popup->parent()) Show(Part(*parent, "Button_upcloth"), false);
      const std::string parts = TextOrEmpty(H::m_Parts);
      // Only parts "1" to "3" set an icon; with another value the popup keeps the icon it had. The
      // stat lines and the grade below are drawn either way.
      if (parts == "1" || parts == "2" || parts == "3") {
        GlobalFunc::SetIcon(popup, TextOrEmpty(H::m_ItemID), TextOrEmpty(H::m_Qty));
      }
    }
  }
  H::ShowIngameSupplyDetailInfo();
  detailui::IngameGrade(TextOrEmpty(H::m_ItemGrade), true);
}

// The tutorial guides that wait for the supply popup.
void AdvanceGuides() {
  // Runs each time the fishing scene shows a supply, so each guide's progress is read from which
  // guide objects are visible or from a session flag, not from a counter here.
  SharedObject2& so = Session();
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (!tutorial) return;
  // Tests activeInHierarchy, so a guide that is switched on under a hidden parent counts as not
  // shown.
  auto shown = [&](const char* path) {
    GameObject* o = tutorial->Child(path);
    return o && o->activeInHierarchy();
  };
  auto show = [&](const char* path, bool on) { Show(Part(*tutorial, path), on); };
  // Moves one step per supply shown: while guide 2 is visible it is swapped for guide 3, and the
  // next call, finding guide 2 hidden, swaps guide 3 for guide 4.
  if (so.g_AutoGuide) {
    if (shown("Camera/Anchor_Center/guide_Autofishing2")) {
      show("Camera/Anchor_Center/guide_Autofishing2", false);
      show("Camera/Anchor/guide_Autofishing/guide_Autofishing3", true);
    } else {
      show("Camera/Anchor/guide_Autofishing/guide_Autofishing3", false);
      show("Camera/Anchor/guide_Autofishing/guide_Autofishing4", true);
    }
  }
  if (so.g_GbaitGuide) {
    // With the flag still false, the first supply only sets it; the following one replaces guide 2
    // with guide 3.
    if (so.g_ClickInventoryEmpty) {
      show("Camera/Anchor/guide_Gbait/guide_Gbait2", false);
      show("Camera/Anchor/guide_Gbait/guide_Gbait3", true);
    } else {
      so.g_ClickInventoryEmpty = true;
    }
  }
  if (so.g_SuperRaidGuide && !shown("Camera/Anchor/guide_Superraid/guide_Superraid2")) {
    show("Camera/Anchor/guide_Superraid/guide_Superraid3", true);
  }
}

// Ties a stat field to the text key of its name. The pointer refers to the static field itself, so
// the value is read when the line is drawn.
struct StatLine {
  engine::OptString* value;
  const char* textKey;
};

}  // namespace

void MySupplyItemDetailInfo::RecvMySupplyItemDetailInfoOK(const nlohmann::json& res) {
  const eScene s = Session().SendScene;
  // For other scenes the stored supply stays as it was and only "stat_diff" is read. The fishing
  // scene is the reverse: it needs "supply_info" and no "stat_diff".
  const bool fills =
      s == eScene::SCENE_MYITEM_INFO || s == eScene::SCENE_SHOP_INFO || s == eScene::SCENE_INGAME_DETAIL;
  const nlohmann::json* info = nullptr;
  if (fills) {
    info = &Block(res, "supply_info",
                  {"item_id", "qty", "parts", "req_lvl", "item_grade", "can_equip_yn", "curr_equiped_yn",
                   "desc", "reel_speed", "tension_recovery", "time_enhance", "critical", "attack", "exp_inc",
                   "gold_inc", "sell_cost"});
  }
  const nlohmann::json* diff = nullptr;
  if (s != eScene::SCENE_INGAME_DETAIL) {
    diff = &Block(
        res, "stat_diff",
        {"reel_speed", "tension_recovery", "attack", "exp_inc", "critical", "gold_inc", "time_enhance"});
  }
  // These checks stand before StoreSupply so that a throw leaves the previous supply whole.
  // ShowInMyInfo parses the same category again, but by then the fields have been overwritten.
  if (s == eScene::SCENE_MYITEM_INFO) {
    if (!GameObject::Find("MyInfoManager"))
      throw std::runtime_error("myitem_supply_info_ok: no my-info screen");
    if (!engine::TryParseInt32(Subsystems::Get<IMyInfoScreen>().SelectedCategory()))
      throw std::runtime_error("myitem_supply_info_ok: the selected category is not a number");
  }
  if (info) StoreSupply(*info);

  AskingScreens::Route(s).ShowSupplyDetail();
  // The fishing scene's popup shows no stat gaps.
  if (diff) ShowGaps(*diff);
}

void MySupplyItemDetailInfo::ShowInMyInfo() {
  // Set before the category test, so the id is kept even on a tab that shows no supply popup.
  Session().prevEquipItemName = TextOrEmpty(m_ItemID);
  // Only the supply tabs (categories 1 to 3) show a supply's detail.
  const auto category = engine::TryParseInt32(Subsystems::Get<IMyInfoScreen>().SelectedCategory());
  if (!category || *category < 1 || *category > 3) return;
  Subsystems::Get<IItemDetailPopup>().ShowUseDetail();
  if (GameObject* block = GameObject::Find("UI/Camera/PanelpopupEq/Myinfo_itemblock_equip")) {
    Show(Part(*block, "Sprite (Icon_Synth_Star)"), false);
  }
}

void MySupplyItemDetailInfo::ShowInFishingScene() {
  ShowIngame();
  AdvanceGuides();
}

// Also called for an owned item, so it leaves id, quantity and grade alone; after such a call
// those still belong to the last supply. The description goes through LocalHelper, while the stats
// are stored as the block's text.
void MySupplyItemDetailInfo::StoreStats(const nlohmann::json& block) {
  m_Desc = LocalHelper::GetLangServer(JsonText(block, "desc")).txt;
  m_ReelSpeed = JsonText(block, "reel_speed");
  m_TensionRecovery = JsonText(block, "tension_recovery");
  m_FishTime = JsonText(block, "time_enhance");
  m_CriPer = JsonText(block, "critical");
  m_Atk = JsonText(block, "attack");
  m_ExpPer = JsonText(block, "exp_inc");
  m_GoldPer = JsonText(block, "gold_inc");
}

// Operand is shared, and the reference writes straight into it. Fields of Operand not assigned
// here keep what an earlier caller left, and the assignments must precede ShowDetailInfoIn, which
// takes only the target object.
void MySupplyItemDetailInfo::ShowSupplyItemInfo(GameObject& detailObject) {
  SStatusInfo& op = CCharacterStatusInfo::Operand;
  op.Atk = m_Atk;
  op.m_ReelSpeed = m_ReelSpeed;
  op.m_TensionRecovery = m_TensionRecovery;
  op.m_FishTime = m_FishTime;
  op.Cri_Per = m_CriPer;
  op.Gold_Per = m_GoldPer;
  op.Exp_Per = m_ExpPer;
  op.m_Ability = m_Ability;
  op.m_ItemDesc = m_Desc;
  CCharacterStatusInfo::ShowDetailInfoIn(detailObject);
}

void MySupplyItemDetailInfo::ShowIngameSupplyDetailInfo() {
  GameObject* panel = Session().m_StatePenal.get();
  if (!panel) {
    kitui::WarnOnce("the fishing-scene stat panel is not recorded; its lines are not drawn");
    return;
  }
  // All ten rows are hidden first, because an item with fewer stats than the previous one would
  // otherwise leave old lines standing.
  constexpr int kRows = 10;
  for (int i = 0; i < kRows; ++i) {
    Show(Part(*panel, "LabelStat" + std::to_string(i)), false);
    Show(Part(*panel, "LabelStatValue" + std::to_string(i)), false);
  }
  // A row past the panel's last one is dropped: the description of an item with every stat and
  // an ability has nowhere to go.
  auto row = [&](int n, const std::string& line) {
    if (n >= kRows) {
      kitui::WarnOnce("the fishing-scene stat panel has no row " + std::to_string(n) + "; a line is dropped");
      return;
    }
    GameObject* label = Part(*panel, "LabelStat" + std::to_string(n));
    Show(label, true);
    SetText(label, line);
  };
  // The order here is the order on the panel. Rows are handed out only to stats that are drawn: if
  // just attack and critical are positive, they take rows 0 and 1.
  const StatLine stats[] = {{&m_Atk, "0"},      {&m_ReelSpeed, "1"}, {&m_TensionRecovery, "2"},
                            {&m_CriPer, "3"},   {&m_GoldPer, "5"},   {&m_ExpPer, "7"},
                            {&m_FishTime, "13"}};
  int n = 0;
  for (const StatLine& line : stats) {
    const std::string whole = StatWhole(StatNumber(*line.value));
    // Skips a stat whose whole part is zero, negative or not a number, without using up a row.
    if (engine::TryParseInt32(whole).value_or(0) <= 0) continue;
    if (n < kRows) Show(Part(*panel, "LabelStatValue" + std::to_string(n)), true);
    row(n, CConvertKorean::GetText(line.textKey) + "[FEA032]" + whole);
    ++n;
  }
  const std::string& ability = CMyItemDetailInfo::m_Ability;
  if (!ability.empty()) {
    // The ability starts on an even row. With 3 stats it goes to row 4 and n becomes 5, so the
    // description lands on row 6; with 4 stats it also goes to row 4, n becomes 6, and the
    // description is again on row 6.
    row(n % 2 == 1 ? n + 1 : n, ability);
    n += 2;
  }
  row(n % 2 == 1 ? n + 1 : n, TextOrEmpty(m_Desc));
  // The repair button stays as it is only in the repair scene; in the others it is hidden on each
  // draw.
  if (Session().SendScene != eScene::SCENE_INGAME_REPAIR) {
    if (GameObject* p = detailui::IngamePopupEq()) Show(Part(*p, "ButtonRepair"), false);
  }
}

void MySupplyItemDetailInfo::Reset() {
  // The list is written out by hand and covers all the fields of the class; a field added there
  // must be added here too, or it survives a reset.
  for (engine::OptString* f : {&m_ItemID, &m_Qty, &m_Parts, &m_ReqLev, &m_ItemGrade, &m_CanEquipYN,
                               &m_CurEquipYN, &m_Desc, &m_ReelSpeed, &m_TensionRecovery, &m_FishTime,
                               &m_CriPer, &m_Atk, &m_ExpPer, &m_GoldPer, &m_SellCost, &m_Ability}) {
    f->reset();
  }
}
