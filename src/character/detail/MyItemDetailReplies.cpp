/*
 * Applies the server's item detail answer for the screen that asked. RecvMyitemDetailInfoOK maps
 * SendScene to a route, checks that the members this route reads are present, and only then lets
 * MyInfoRoute, ShopRoute or RepairRoute store them in CMyItemDetailInfo's static members and
 * update the popup. One table of fields drives both the check and the storing. The my-info and
 * shop routes are followed by the stat difference, which is read once as a trial and once for
 * good; the repair route ends without it.
 */
#include "character/detail/MyItemDetailReplies.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "character/detail/DetailWidgets.h"
#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/ingame/InvenList.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/ui/Widgets.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Separate bits, so that one field can belong to several routes and a single `&` tests for it.
enum Route : unsigned { kMy = 1, kShop = 2, kRepair = 4 };

// One member of the answer, the static text it is stored in and the routes that store it.
// `serverText` marks a value that is first passed through LocalHelper::GetLangServer.
struct Field {
  const char* key;
  std::string* field;
  unsigned routes;
  bool serverText = false;
};

using D = CMyItemDetailInfo;

// Which scene stores which member. The enchant costs (my-info only, below enchant level "9")
// and the synthesis members are stored apart.
const std::vector<Field>& Fields() {
  // The same table decides what an answer must contain, what StoreFields writes and what
  // DetailWrites reports, so a line added here changes all three. "max_growth" lacks kShop: a shop
  // answer may come without it and leaves the stored value alone.
  static const std::vector<Field> fields = {
      {"issue_seq", &D::mSeq, kMy | kShop},
      {"item_id", &D::mId, kMy | kShop},
      {"parts", &D::m_Parts, kMy | kShop},
      {"can_equip_yn", &D::mCanEquip, kMy | kShop},
      {"dur", &D::mDur, kMy | kShop},
      {"max_dur", &D::mMaxDur, kMy | kShop},
      {"gender", &D::mGender, kMy | kShop},
      {"req_lvl", &D::mRequireLV, kMy | kShop},
      {"item_grade", &D::mGrade, kMy | kShop | kRepair},
      {"enchant_lvl", &D::mEnchantLV, kMy | kShop},
      {"bind", &D::mBind, kMy | kShop},
      {"bind_type", &D::mBindType, kMy | kShop},
      {"attack", &D::mAtk, kMy | kShop},
      {"reel_speed", &D::m_ReelingSpeed, kMy | kShop},
      {"tension_recovery", &D::m_TensionRecovery, kMy | kShop},
      {"time_enhance", &D::m_FishTime, kMy | kShop},
      {"critical", &D::mCriPer, kMy | kShop},
      {"exp_inc", &D::mExpPer, kMy | kShop},
      {"gold_inc", &D::mGoldPer, kMy | kShop},
      {"sell_cost", &D::mSellCost, kMy | kShop},
      {"repair_cost", &D::mRepairCost, kMy | kShop | kRepair},
      {"desc", &D::mDesc, kMy | kShop, true},
      {"grow_or_ench", &D::m_GrowOrEncht, kMy | kShop | kRepair},
      {"growth", &D::m_Growth, kMy | kShop | kRepair},
      {"max_growth", &D::m_MaxGrowth, kMy | kRepair},
      {"curr_exp", &D::m_CurExp, kMy | kRepair},
      {"curr_max_exp", &D::m_CurMaxExp, kMy | kRepair},
      {"ability", &D::m_Ability, kMy | kShop | kRepair, true},
  };
  return fields;
}

struct SceneRoute {
  eScene scene;
  unsigned route;
};

// Which fields each asking screen reads; any other scene value reads none.
constexpr SceneRoute kSceneRoutes[] = {{eScene::SCENE_MYITEM_INFO, kMy},
                                       {eScene::SCENE_SHOP_INFO, kShop},
                                       {eScene::SCENE_INGAME_REPAIR, kRepair}};

unsigned RouteOf(eScene scene) {
  for (const SceneRoute& r : kSceneRoutes) {
    if (r.scene == scene) return r.route;
  }
  // No bit is set, so no field of the table matches.
  return 0;
}

std::runtime_error Malformed(const std::string& what) {
  return std::runtime_error("myitem_info_ok: " + what);
}

const nlohmann::json& ObjectMember(const nlohmann::json& res, const char* key) {
  auto it = res.find(key);
  if (it == res.end() || !it->is_object()) throw Malformed(std::string("no \"") + key + "\" block");
  return *it;
}

void Require(const nlohmann::json& item, std::initializer_list<const char*> keys) {
  // Presence alone is tested: a member that is null passes.
  for (const char* key : keys) {
    if (!item.contains(key)) throw Malformed(std::string("\"myitem_info\" lacks \"") + key + "\"");
  }
}

std::string ServerText(const nlohmann::json& item, const char* key) {
  return LocalHelper::GetLangServer(JsonText(item, key)).txt;
}

void StoreFields(const nlohmann::json& item, unsigned route) {
  for (const Field& f : Fields()) {
    // For the shop route (2), "growth" has the bits 7 and is stored, while "max_growth" has 5 and
    // is not.
    if (f.routes & route) *f.field = f.serverText ? ServerText(item, f.key) : JsonText(item, f.key);
  }
}

void StoreSynth(const nlohmann::json& item) {
  D::m_Synth_lvl = JsonText(item, "synth_lvl");
  D::m_Next_synth = JsonText(item, "next_synth");
}

// The stat-difference block is checked whole before anything of the answer is stored.
void CheckStatDiff(const nlohmann::json& diff) {
  // The trial read is there for its exceptions only. The copy puts GapInfo back, so the former
  // values stand until the answer is finally applied.
  const StatGapInfo kept = CCharacterStatusInfo::GapInfo;
  CCharacterStatusInfo::ReadStatDiff(diff);
  CCharacterStatusInfo::GapInfo = kept;
}

void SetButtonSprite(GameObject* button, const std::string& nextSynth) {
  if (!button) return;
  Show(button, true);
  GameObject* background = Part(*button, "Background");
  auto* sprite = background ? background->GetComponent<engine::UISprite>() : nullptr;
  if (!sprite) return;
  // A code other than these four leaves the sprite name as it was. The button states below all get
  // the resulting name, so that hovering or pressing does not bring back another icon.
  if (nextSynth == "X") sprite->spriteName = "Btn_Synth_Exec";
  if (nextSynth == "S") sprite->spriteName = "Btn_Synth_Active";
  if (nextSynth == "T") sprite->spriteName = "Btn_Trans_Active";
  if (nextSynth == "M") sprite->spriteName = "Btn_Synth_Max";
  if (auto* b = button->GetComponent<engine::UIButton>()) {
    b->SetNormalSprite(sprite->spriteName);
    b->SetHoverSprite(sprite->spriteName);
    b->SetPressedSprite(sprite->spriteName);
    b->SetDisabledSprite(sprite->spriteName);
  }
}

void MyInfoRoute(const nlohmann::json& item, const std::string& selected, int category) {
  StoreFields(item, kMy);
  // StoreFields has just set mEnchantLV from this answer, so the test is about the new item. At
  // "9" the costs are not required of the answer, and the two cost texts keep their earlier
  // values.
  if (D::mEnchantLV != "9") {
    D::mEnchantCost = JsonText(item, "enchant_cost_gold");
    D::mEnchantCostCoupon = JsonText(item, "enchant_cost_ench");
  }
  SharedObject2& so = Session();
  so.prevEquipItemName = D::mId;
  so.prevEquipItemGrade = D::mGrade;
  so.prevEquipItemCtg = selected;
  so.m_SelectMyITemID = D::mId;
  so.SelectItemSeq = D::mSeq;

  IItemDetailPopup& inventory = Subsystems::Get<IItemDetailPopup>();
  // The popup and its star start hidden, out of reach of a global find, and the popup is shown
  // only by the detail fill below: both are looked up below the shown screen root.
  GameObject* ui = GameObject::Find("UI");
  GameObject* popupEq = ui ? Part(*ui, "Camera/PanelpopupEq") : nullptr;
  GameObject* star = popupEq ? Part(*popupEq, "Myinfo_itemblock_equip/Sprite (Icon_Synth_Star)") : nullptr;
  switch (category) {
    case 0:
    case 4:
      // Of the categories only these two read the synthesis members, in step with the check in
      // RecvMyitemDetailInfoOK. Returning from here skips the lines after the switch, which hide
      // the star and the button.
      inventory.ShowEquipDetail();
      StoreSynth(item);
      detailui::SynthStar(star, D::m_Synth_lvl);
      SetButtonSprite(popupEq ? Part(*popupEq, "ButtonSynth") : nullptr, D::m_Next_synth);
      return;
    case 1:
    case 2:
    case 3:
      inventory.ShowUseDetail();
      break;
    case 6:
    case 7:
      inventory.ShowCosDetail();
      break;
    case 5:
    case 8:
      inventory.ShowSkillDetail();
      break;
    default:
      return;
  }
  if (popupEq) Show(Part(*popupEq, "ButtonSynth"), false);
  Show(star, false);
}

void ShopRoute(const nlohmann::json& item) {
  StoreFields(item, kShop);
  Subsystems::Get<IShop>().MyEquipItemDetailInfo();
  SharedObject2& so = Session();
  so.prevEquipItemName = D::mId;
  so.prevEquipItemGrade = D::mGrade;
  so.prevEquipItemCtg = Subsystems::Get<IShop>().SelectCtg();
  StoreSynth(item);
  // The star and its panel may both be hidden: looked up below the shown item list.
  GameObject* list = GameObject::Find("UI/PanelItemList");
  detailui::SynthStar(
      list ? Part(*list, "Panel_Package_popup3/Myinfo_itemblock_supply/Sprite (Icon_Synth_Star)") : nullptr,
      D::m_Synth_lvl);
}

void RepairRoute(const nlohmann::json& item) {
  const bool growing =
      JsonText(item, "grow_or_ench") == "G" && JsonText(item, "growth") != JsonText(item, "max_growth");
  int curExp = 0;
  int curMaxExp = 0;
  // The numbers are parsed before anything is stored, so a bad one throws with the popup
  // unchanged. An item that does not grow, or is fully grown, keeps 0 and 0, which GrowthBar does
  // not use in those cases.
  if (growing) {
    auto e = engine::TryParseInt32(JsonText(item, "curr_exp"));
    auto m = engine::TryParseInt32(JsonText(item, "curr_max_exp"));
    if (!e || !m) throw Malformed("the growth experience is not a number");
    curExp = *e;
    curMaxExp = *m;
  }
  GameObject* listObj = GameObject::Find("InvenList");
  auto* list = listObj ? listObj->GetComponent<InvenList>() : nullptr;
  // Without the list there is no popup to fill and the synthesis members are not read, so they are
  // demanded only when it exists.
  if (list) Require(item, {"synth_lvl", "next_synth"});

  GameObject* p = detailui::IngamePopupEq();
  D::mRepairCost = JsonText(item, "repair_cost");
  if (p) Show(Part(*p, "ButtonRepair"), true);
  MySupplyItemDetailInfo::StoreStats(item);
  // Has to come before the popup is filled: the grade and the growth bar below are drawn from the
  // texts stored here.
  StoreFields(item, kRepair);

  GameObject* popup = list ? list->Popup.get() : nullptr;
  if (popup) {
    GameObject* q = popup->parent();
    if (q) SetText(Part(*q, "ButtonRepair/Label_gold"), D::mRepairCost);
    detailui::IngameGrade(D::mGrade, false);
    GameObject* block = p ? Part(*p, "Myinfo_itemblock_equip") : nullptr;
    if (block) SetText(Part(*block, "LabelLV"), JsonText(item, "req_lvl"));
    StoreSynth(item);
    detailui::SynthStar(block ? Part(*block, "Sprite (Icon_Synth_Star)") : nullptr, D::m_Synth_lvl);
    detailui::GrowthBar(q ? Part(*q, "Button_upcloth") : nullptr, curExp, curMaxExp);
    const std::string enchant = JsonText(item, "enchant_lvl");
    GameObject* enchantLabel = Part(*popup, "Enchant");
    // Level "3" shows "+3"; at "0" the label is hidden and keeps its old text.
    Show(enchantLabel, enchant != "0");
    if (enchant != "0") SetText(enchantLabel, "+" + enchant);
  }
  MySupplyItemDetailInfo::ShowIngameSupplyDetailInfo();
}

}  // namespace

// Tells whether an answer for `scene` can store the member `key`. The table answers for its own
// fields; those stored apart are listed by hand, so a change to their conditions has to be
// repeated here. "max_growth", for example, gives true for SCENE_INGAME_REPAIR and false for
// SCENE_SHOP_INFO.
bool DetailWrites(eScene scene, const std::string& key) {
  const unsigned route = RouteOf(scene);
  for (const Field& f : Fields()) {
    if (key == f.key) return (f.routes & route) != 0;
  }
  if (key == "enchant_cost_gold" || key == "enchant_cost_ench") return route == kMy;
  if (key == "synth_lvl" || key == "next_synth") return route != 0;
  return false;
}

// Whole percentage for the growth label, held between 0 and 100: 250 of 200 gives 100. In the
// default rounding mode nearbyint takes a half to the even neighbour, so 1 of 8 (12.5) gives 12
// and 3 of 8 (37.5) gives 38.
int GrowthPercent(int curExp, int curMaxExp) {
  if (curMaxExp == 0) return 0;
  const float ratio = std::clamp(static_cast<float>(curExp) / static_cast<float>(curMaxExp), 0.0f, 1.0f);
  const float percent = ratio * 100.0f;
  return static_cast<int>(std::nearbyint(static_cast<double>(percent)));
}

void RecvMyitemDetailInfoOK(const nlohmann::json& res) {
  const eScene scene = Session().SendScene;
  engine::Log::Debug("*** RecvMyitemDetailInfoOK(.).SendScene:" + eSceneName(scene));
  int category = -1;
  std::string selected;
  if (scene == eScene::SCENE_MYITEM_INFO) {
    if (!GameObject::Find("MyInfoManager")) throw Malformed("no my-info screen");
    selected = Subsystems::Get<IMyInfoScreen>().SelectedCategory();
    // With nothing selected the answer is dropped quietly, whereas a selection that is not a
    // number throws.
    if (selected.empty()) {
      engine::Log::Debug("*** RETURN ***");
      return;
    }
    auto parsed = engine::TryParseInt32(selected);
    if (!parsed) throw Malformed("the selected category is not a number");
    category = *parsed;
  }
  if (scene == eScene::SCENE_SHOP_INFO && !GameObject::Find("MyShopManager"))
    throw Malformed("no shop scene");

  const nlohmann::json& item = ObjectMember(res, "myitem_info");
  const unsigned route = RouteOf(scene);
  // The members are checked before any route stores one, so an answer that lacks one throws with
  // the earlier item still in place.
  for (const Field& f : Fields()) {
    if (f.routes & route) Require(item, {f.key});
  }
  // Members the repair route needs beyond its table fields: RepairRoute reads "req_lvl" and
  // "enchant_lvl" itself for the popup's labels, and it hands the whole item to StoreStats.
  if (route == kRepair) {
    Require(item, {"critical", "reel_speed", "tension_recovery", "time_enhance", "attack", "exp_inc",
                   "gold_inc", "desc", "req_lvl", "enchant_lvl"});
  }
  // The loop above has already made sure that "enchant_lvl" is present for this route.
  if (route == kMy && JsonText(item, "enchant_lvl") != "9")
    Require(item, {"enchant_cost_gold", "enchant_cost_ench"});
  if ((route == kMy && (category == 0 || category == 4)) || route == kShop)
    Require(item, {"synth_lvl", "next_synth"});

  if (route == kRepair) {
    RepairRoute(item);
    return;
  }
  // A scene without a route has had no field checked and gets none stored, yet its answer still
  // needs "stat_diff" and updates the stat gap.
  const nlohmann::json& diff = ObjectMember(res, "stat_diff");
  CheckStatDiff(diff);
  if (route == kMy) MyInfoRoute(item, selected, category);
  if (route == kShop) ShopRoute(item);
  // Read a second time, now to stay, because CheckStatDiff put the former values back.
  // ShowStateGap has to follow it to work from the new ones.
  CCharacterStatusInfo::ReadStatDiff(diff);
  CCharacterStatusInfo::ShowStateGap();
}
