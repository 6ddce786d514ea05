#include "upgrade/synth/CSynthPenal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "character/legacy/MyInfoRecvItemList.h"
#include "character/requests/CharacterPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/language/LocalHelper.h"
#include "core/records/TotalInfo.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "data/CConvertKorean.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "upgrade/synth/SynthNumbers.h"
#include "upgrade/synth/SynthPackets.h"

using engine::GameObject;
using engine::Log;
using nlohmann::json;

namespace {

constexpr unsigned kProgressSound = 6;
constexpr const char* kStatBlock = "2D/Prefebs/Synth_Statblock";
constexpr const char* kItemBlock = "2D/Prefebs/Synth_Itemblock";
constexpr const char* kProgressPopup = "2D/Prefebs/popup_Synth_Progress";
constexpr const char* kSuccessPopup = "2D/Prefebs/Popup_Synth_Success";
constexpr const char* kFailPopup = "2D/Prefebs/Popup_Synth_Fail";
constexpr const char* kBlockInfix = "_Synth_itemBlock_";
constexpr const char* kMain = "Panel_SynthItem_Info/Panel_MainItem_Info/";
constexpr const char* kProb = "Panel_SynthItem_Info/Panel_ProbItem_Info/";
constexpr const char* kStats = "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/";
constexpr const char* kClippedView = "Window Root1/UIPanel (Clipped View)";
const engine::Vector3 kClippedViewStart{621.0f, 149.9982f, -0.02493286f};

struct Stat {
  const char* key;
  const char* text;
};
// The gains grid's order.
constexpr Stat kGainStats[] = {{"attack", "122"},           {"reel_speed", "123"}, {"critical", "125"},
                               {"tension_recovery", "124"}, {"exp_inc", "127"},    {"gold_inc", "126"},
                               {"time_enhance", "128"}};
// The material detail's order.
constexpr Stat kDetailStats[] = {{"attack", "122"},      {"reel_speed", "123"}, {"tension_recovery", "124"},
                                 {"critical", "125"},    {"gold_inc", "126"},   {"exp_inc", "127"},
                                 {"time_enhance", "128"}};
constexpr int kDetailLabels = 9;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

std::string Text(const char* number) { return CConvertKorean::GetText(number); }

// An empty key names no text.
std::string ServerText(const std::string& key) {
  return key.empty() ? "" : LocalHelper::GetLangServer(key).txt;
}

void SetSprite(GameObject* obj, const std::string& name) {
  if (auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr) sprite->spriteName = name;
}

void SetSprite(GameObject& root, const std::string& path, const std::string& name) {
  SetSprite(scenelookup::Required(root, path), name);
}

void Show(GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// A star shown for a level other than "0".
void ShowStar(GameObject* star, const std::string& level) {
  Show(star, level != "0");
  if (level != "0") SetSprite(star, "Icon_GlobalSynth" + level);
}

std::optional<int> GradeIndex(const std::string& grade) {
  if (grade.size() == 1 && grade[0] >= '0' && grade[0] <= '3') return grade[0] - '0';
  return std::nullopt;
}

std::string GradeBox(const std::string& grade) {
  const std::optional<int> index = GradeIndex(grade);
  return index ? CSynthPenal::strSpriteNameItemBg[static_cast<std::size_t>(*index)] : "itembox_empty";
}

// The rod picture for a rod, the float picture for a float; both hidden for anything else.
void ShowRodOrFloat(GameObject& root, const std::string& rodPath, const std::string& floatPath,
                    const std::string& itemId) {
  const int part = CSynthPenal::GetPartsWithId(itemId);
  GameObject* rod = scenelookup::Required(root, rodPath);
  GameObject* bob = scenelookup::Required(root, floatPath);
  Show(rod, part == 0);
  Show(bob, part == 1);
  if (part < 0) {
    Log::Warning("synthesis: item \"" + itemId + "\" is neither a rod nor a float; no picture shown");
    return;
  }
  SetSprite(part == 0 ? rod : bob, CSynthPenal::GetIconNameWithId(itemId));
}

void ShowEnchant(GameObject& root, const std::string& path, const std::string& level) {
  GameObject* enchant = scenelookup::Required(root, path);
  if (!enchant) return;
  enchant->SetActive(level != "0");
  scenelookup::SetLabel(*enchant, level != "0" ? "+" + level : "");
}

// An item's frame, picture, name, enchant and star under `base` (a path ending in "/" or empty).
void DrawItem(GameObject& root, const std::string& base, const json& item, const char* nameLabel) {
  SetSprite(root, base + "Sprite (itembox_normal)", GradeBox(JsonText(item, "item_grade")));
  ShowRodOrFloat(root, base + "Item_Icon_rod", base + "Item_Icon_float", JsonText(item, "item_id"));
  scenelookup::SetLabel(root, base + nameLabel, ServerText(JsonText(item, "item_nm")));
  ShowEnchant(root, base + "Enchant", JsonText(item, "enchant_lvl"));
  ShowStar(scenelookup::Required(root, base + "Sprite (Icon_Synth_Star)"), JsonText(item, "synth_lvl"));
}

// A popup's item: picture, frame, name and star.
void DrawPopupItem(GameObject& popup, const json& item, const char* nameLabel) {
  ShowRodOrFloat(popup, "Panel_Item/ItemRod", "Panel_Item/ItemFloat", JsonText(item, "item_id"));
  SetSprite(popup, "Panel_Item/Sprite (itembox_normal)", GradeBox(JsonText(item, "item_grade")));
  scenelookup::SetLabel(popup, nameLabel, ServerText(JsonText(item, "item_nm")));
  ShowStar(scenelookup::Required(popup, "Panel_Item/Sprite (Icon_Synth_Star)"), JsonText(item, "synth_lvl"));
}

GameObject* Make(const engine::Template& tmpl, GameObject& parent, engine::Vector3 position,
                 const std::optional<std::string>& name = std::nullopt) {
  GameObject* made = engine::Instantiate(tmpl, &parent, name);
  if (!made) return nullptr;
  made->transform.SetLocalScale(engine::Vector3::One());
  made->transform.SetLocalPosition(position);
  made->transform.SetLocalRotation(engine::Quaternion::Identity());
  return made;
}

void PlaySound(bool loop) {
  if (SoundScript* s = SoundScript::Find()) s->ManagedPlaySound(kProgressSound, loop);
}

void StopSound() {
  if (SoundScript* s = SoundScript::Find()) s->StopSound(kProgressSound);
}

void ShowGold(const std::string& text) {
  if (GameObject* label = scenelookup::Required("UI", "Camera/Anchor/Panel_userdata/Label_gold"))
    scenelookup::SetLabel(*label, text);
}

// Sort ranks: a value outside the known ones ranks after all of them.
struct SortKey {
  std::int64_t level;
  int grade;
  int part;
};

constexpr int kGradeRank[] = {0, 3, 1, 2};
constexpr int kPartRank[] = {1, 7, 9, 8, 2, 3, 4, 5, 6};
constexpr int kUnknownGrade = 4;
constexpr int kUnknownPart = 10;

SortKey KeyOf(const json& prob) {
  SortKey key{};
  const std::string level = JsonText(prob, "req_lvl");
  const std::optional<std::int64_t> lvl = synthnumbers::Whole(level);
  if (!lvl) Log::Warning("synthesis: material level \"" + level + "\" is not a whole number; sorted last");
  key.level = lvl.value_or(std::numeric_limits<std::int64_t>::max());
  const std::string grade = JsonText(prob, "item_grade");
  const std::optional<int> g = GradeIndex(grade);
  if (!g) Log::Warning("synthesis: material grade \"" + grade + "\" is unknown; sorted last");
  key.grade = g ? kGradeRank[*g] : kUnknownGrade;
  const int part = CSynthPenal::GetPartsWithId(JsonText(prob, "item_id"));
  key.part = part >= 0 ? kPartRank[part] : kUnknownPart;
  return key;
}

int Compare(const SortKey& a, const SortKey& b, bool up) {
  const int s = up ? -1 : 1;
  if (a.level != b.level) return a.level < b.level ? s : -s;
  if (a.grade != b.grade) return a.grade < b.grade ? s : -s;
  if (a.part != b.part) return a.part < b.part ? s : -s;
  return 0;
}

}  // namespace

CSynthPenal* CSynthPenal::Find() {
  GameObject* screen = GameObject::Find("UI/Camera/Anchor/Panel_Synth");
  return screen ? screen->GetComponent<CSynthPenal>() : nullptr;
}

const json& CSynthPenal::Info() const {
  static const json empty = json::object();
  const auto it = synthJson.find("synth_info");
  return it != synthJson.end() && it->is_object() ? *it : empty;
}

json& CSynthPenal::Probs() {
  auto it = synthJson.find("synth_prob");
  if (it == synthJson.end() || !it->is_array()) synthJson["synth_prob"] = json::array();
  return synthJson["synth_prob"];
}

GameObject* CSynthPenal::Grid() {
  if (!ItemListGrid) ItemListGrid = scenelookup::Required(*gameObject(), "Panel_Synth_ProbList/UIGrid_Synth");
  return ItemListGrid.get();
}

GameObject* CSynthPenal::DetailPanel() {
  if (!Panel_Synth_ItemDetail)
    Panel_Synth_ItemDetail = scenelookup::Required(*gameObject(), "Panel_Synth_ItemDetail");
  return Panel_Synth_ItemDetail.get();
}

void CSynthPenal::ReqestAllData() { SynthPackets::SendSynthInfo(mainItemSeq); }

void CSynthPenal::RecvSynthInfo(const json& res) {
  synthJson = res.is_object() ? res : json::object();
  if (!synthJson.contains("synth_info") || !synthJson["synth_info"].is_object())
    Log::Warning("synth_info_ok: no \"synth_info\" object; the main item reads as empty");
  if (!synthJson.contains("synth_prob") || !synthJson["synth_prob"].is_array())
    Log::Warning("synth_info_ok: no \"synth_prob\" list; no materials are offered");
  SortSynthProdItem();
  SetPanel();
  if (Session().synthState != STATE_SYNTH_RESULT) return;
  StopSound();
  CloseProgress();
  SetPopupItem();
}

void CSynthPenal::RecvSynthResult(const json& res) {
  prodItemSeq.clear();
  resultJson = res;
  strSynthResult = JsonText(res, "success_yn");
  if (strSynthResult.empty()) {
    // An outcome the answer does not name would keep the bar waiting for ever.
    Log::Warning("synth_exec_ok: no \"success_yn\"; shown as a failure");
    strSynthResult = "N";
  }
}

void CSynthPenal::GetSynthError(const json& res) {
  if (progressPopup) {
    CloseProgress();
    StopSound();
  }
  // Nothing was spent, so the gold the start lowered is shown again.
  if (JsonText(res, "res_id") == "synth_exec_fail" && goldBeforeStart_) {
    if (CharacterInfoEx* character = CharacterInfoEx::Find()) character->gold = *goldBeforeStart_;
    ShowGold(engine::TextOrEmpty(*goldBeforeStart_));
  }
  goldBeforeStart_.reset();
  GlobalFunc::LocalLanguagePopup("179");
  Session().synthState = STATE_NONE;
}

void CSynthPenal::SortSynthProdItem() {
  json& probs = Probs();
  std::vector<SortKey> keys;
  keys.reserve(probs.size());
  for (const json& prob : probs) keys.push_back(KeyOf(prob));
  std::vector<std::size_t> order(probs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return Compare(keys[a], keys[b], isSortUp) < 0; });
  json sorted = json::array();
  for (std::size_t i : order) sorted.push_back(std::move(probs[i]));
  probs = std::move(sorted);
}

int CSynthPenal::RealSort(const json& a, const json& b) const {
  return Compare(KeyOf(a), KeyOf(b), isSortUp);
}

void CSynthPenal::SetPanel() {
  GameObject& root = *gameObject();
  const json& info = Info();
  DrawItem(root, kMain, info, "Label_Item_Name");
  LoadObject_ProdItem();

  const std::string next = JsonText(info, "next_synth_lvl");
  if (GameObject* star = scenelookup::Required(root, "Panel_Synth_Info/Sprite (Icon_Synth_Star1)")) {
    star->SetActive(!next.empty());
    if (!next.empty()) SetSprite(star, "Icon_Synth_Star" + next);
  }

  if (GameObject* grid = scenelookup::Required(root, "Panel_Synth_Info/Panel_Synth_Stat/UIGrid_SynthStat")) {
    engine::DestroyChildren(grid);
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
    grid->SetActive(false);
    grid->SetActive(true);
    const engine::Template row = engine::LoadTemplate(kStatBlock);
    for (const Stat& stat : kGainStats) {
      const std::string now = JsonText(info, std::string("curr_") + stat.key);
      const std::string after = JsonText(info, std::string("next_") + stat.key);
      const std::optional<float> a = engine::TryParseFloat(now);
      const std::optional<float> b = engine::TryParseFloat(after);
      if (!a || !b) {
        Log::Warning(std::string("synth_info_ok: ") + stat.key + " \"" + now + "\" to \"" + after +
                     "\" is not a number; no gain shown");
        continue;
      }
      const float gain = *b - *a;
      if (!(gain > 0) || !row) continue;
      if (GameObject* made = Make(row, *grid, {0, 0, -17.28137f})) {
        scenelookup::SetLabel(*made, "Label_statName", Text(stat.text));
        scenelookup::SetLabel(*made, "Label_statValue", "+" + engine::FormatComposite("{0:0.00}", gain));
      }
    }
    StartCoroutine(ResetPosition(grid));
  }

  scenelookup::SetLabel(root, "Button_Synth_Start/Label_SynthCost",
                        synthnumbers::Money(JsonText(info, "synth_cost")));
  LoadObject_ProdItemList();
}

void CSynthPenal::LoadObject_ProdItemList() {
  GameObject* grid = Grid();
  if (!grid) return;
  if (!itemBlock) itemBlock = engine::LoadTemplate(kItemBlock);
  engine::DestroyChildren(grid);
  GameObject& root = *gameObject();
  if (GameObject* arrow = scenelookup::Required(root, "Button_Synth_Sort/SortArrow"))
    arrow->transform.SetLocalEulerAngles({0, 0, isSortUp ? 180.0f : 0.0f});
  scenelookup::SetLabel(root, "Button_Synth_Sort/Label_Sort", Text(isSortUp ? "174" : "175"));
  if (itemBlock) {
    int i = 0;
    for (const json& prob : Probs()) {
      const std::string seq = JsonText(prob, "issue_seq");
      GameObject* block = Make(itemBlock, *grid, {0, 0, -10}, std::to_string(i++) + kBlockInfix + seq);
      if (!block) continue;
      DrawBlock(*block, prob);
      SetBlockLook(*block, !prodItemSeq.empty() && seq == prodItemSeq);
    }
  }
  grid->SetActive(false);
  grid->SetActive(true);
  StartCoroutine(ResetPosition(grid));
}

void CSynthPenal::DrawBlock(GameObject& block, const json& prob) const {
  ShowEnchant(block, "Enchant", JsonText(prob, "enchant_lvl"));
  ShowRodOrFloat(block, "Item_Icon_rod", "Item_Icon_float", JsonText(prob, "item_id"));
  scenelookup::SetLabel(block, "Item_Name", ServerText(JsonText(prob, "item_nm")));
  scenelookup::SetLabel(block, "LabelLV", "Lv." + JsonText(prob, "req_lvl"));
  // The list shows a star for any level the answer names, "0" included.
  const std::string level = JsonText(prob, "synth_lvl");
  if (GameObject* star = scenelookup::Required(block, "Sprite (Icon_Synth_Star1)")) {
    star->SetActive(!level.empty());
    if (!level.empty()) SetSprite(star, "Icon_GlobalSynth" + level);
  }
  SetSprite(block, "Sprite (itembox_normal)", GradeBox(JsonText(prob, "item_grade")));
}

void CSynthPenal::SetBlockLook(GameObject& block, bool selected) const {
  const std::string look = selected ? "Btn_Synth_select" : "Btn_Synth_Unselect";
  SetSprite(block, "Button_ProbItemSelect/Background", look);
  if (GameObject* button = scenelookup::Required(block, "Button_ProbItemSelect")) {
    if (auto* b = button->GetComponent<engine::UIButton>()) {
      b->SetNormalSprite(look);
      b->SetHoverSprite(look);
    }
  }
  scenelookup::SetLabel(block, "Button_ProbItemSelect/Label_Item_Info", Text(selected ? "172" : "173"));
  scenelookup::SetActive(block, "Select_Icon", selected);
  SetSprite(block, "UISlicedSprite", selected ? "Bg_Synth_ProbList_Select" : "Bg_Synth_ProbList_Unselect");
}

void CSynthPenal::ClickSortItemBtn() {
  if (Session().synthState != STATE_NONE) return;
  isSortUp = !isSortUp;
  SortSynthProdItem();
  LoadObject_ProdItemList();
}

void CSynthPenal::ClickSelectItemBtn(const std::string& seq) {
  if (Session().synthState != STATE_NONE) return;
  prodItemSeq = seq;
  LoadObject_ProdItem();
  setProdItemSelection();
}

void CSynthPenal::LoadObject_ProdItem() {
  GameObject& root = *gameObject();
  prodItemIdx = GetProdItemIdxWithSeq(prodItemSeq);
  const std::string base = kProb;
  if (prodItemIdx < 0) {
    scenelookup::SetActive(root, base + "Item_Icon_rod", false);
    scenelookup::SetActive(root, base + "Item_Icon_float", false);
    SetSprite(root, base + "Sprite (itembox_normal)", "itembox_empty");
    scenelookup::SetLabel(root, base + "Label_Item_Name", "");
    scenelookup::SetLabel(root, base + "Enchant", "");
    scenelookup::SetActive(root, base + "Sprite (Icon_Synth_Star)", false);
    scenelookup::SetLabel(root, "Panel_Synth_Info/Label_Suscess_Per", "");
    scenelookup::SetLabel(root, "Panel_Synth_Info/Label_Suscess_BonusPer", "");
    return;
  }
  const json& prob = Probs()[static_cast<std::size_t>(prodItemIdx)];
  DrawItem(root, base, prob, "Label_Item_Name");
  const std::string succ = JsonText(prob, "succ_prob");
  const std::optional<float> odds = engine::TryParseFloat(succ);
  if (!odds) Log::Warning("synth_info_ok: odds \"" + succ + "\" are not a number; not shown");
  scenelookup::SetLabel(root, "Panel_Synth_Info/Label_Suscess_Per",
                        odds ? engine::FormatComposite("{0:0.00}", *odds * 100.0f) + "%" : "");
  const std::string bonusText = JsonText(Info(), "bonus_prob");
  const std::optional<float> bonus = engine::TryParseFloat(bonusText);
  if (!bonus) Log::Warning("synth_info_ok: bonus odds \"" + bonusText + "\" are not a number; not shown");
  scenelookup::SetLabel(root, "Panel_Synth_Info/Label_Suscess_BonusPer",
                        bonus ? "( + Bonus " + engine::NumberText(*bonus * 100.0f) + " % )" : "");
}

void CSynthPenal::setProdItemSelection() {
  GameObject* grid = Grid();
  if (!grid) return;
  const json& probs = Probs();
  const int count = std::min<int>(grid->childCount(), static_cast<int>(probs.size()));
  for (int i = 0; i < count; ++i) {
    const std::string seq = JsonText(probs[static_cast<std::size_t>(i)], "issue_seq");
    if (GameObject* block = grid->GetChild(i))
      SetBlockLook(*block, !prodItemSeq.empty() && seq == prodItemSeq);
  }
}

int CSynthPenal::GetProdItemIdxWithSeq(const std::string& seq) const {
  if (seq.empty() || seq == " ") return -1;
  const auto it = synthJson.find("synth_prob");
  if (it == synthJson.end() || !it->is_array()) return -1;
  int i = 0;
  for (const json& prob : *it) {
    if (JsonText(prob, "issue_seq") == seq) return i;
    ++i;
  }
  return -1;
}

void CSynthPenal::ClickProdDetailBtn(const std::string& seq) {
  if (Session().synthState != STATE_NONE) return;
  Session().synthState = STATE_PROD_DETAIL;
  synthItemDetailInfoSeq = seq;
  CharacterPackets::SendMyItemDetailInfo(seq, eScene::SCENE_MYITEM_INFO, "");
}

void CSynthPenal::RecvSynthItemDetailInfo(const json& info) {
  GameObject* panel = DetailPanel();
  if (!panel) return;
  panel->SetActive(true);
  const std::string itemId = JsonText(info, "item_id");
  const std::string grade = JsonText(info, "item_grade");
  const std::string block = "Myinfo_itemblock_supply/";
  scenelookup::SetLabel(*panel, block + "LabelItemName", GetNameWithId(itemId));
  SetSprite(*panel, block + "Box", GradeBox(grade));
  const bool rod = JsonText(info, "parts") == "0";
  GameObject* rodIcon = scenelookup::Required(*panel, block + "ItemRod");
  GameObject* floatIcon = scenelookup::Required(*panel, block + "ItemFloat");
  Show(rodIcon, rod);
  Show(floatIcon, !rod);
  SetSprite(rod ? rodIcon : floatIcon, GetIconNameWithId(itemId));
  const std::optional<int> mark = GradeIndex(grade);
  SetSprite(*panel, block + "SpriteGrade",
            mark ? strSpriteNameItemIconMark[static_cast<std::size_t>(*mark)] : "");
  ShowStar(scenelookup::Required(*panel, block + "Sprite (Icon_Synth_Star)"), JsonText(info, "synth_lvl"));

  const std::string stats = kStats;
  for (int i = 0; i < kDetailLabels; ++i) {
    scenelookup::SetLabel(*panel, stats + "LabelStat" + std::to_string(i), "");
    scenelookup::SetLabel(*panel, stats + "LabelStatValue" + std::to_string(i), "");
  }
  scenelookup::SetLabel(*panel, block + "LabelNowLv", JsonText(info, "req_lvl"));
  int k = 0;
  for (const Stat& stat : kDetailStats) {
    const std::string value = JsonText(info, stat.key);
    if (value == "0.00") continue;
    const std::optional<double> v = engine::TryParseDouble(value);
    if (!v || !std::isfinite(*v)) {
      Log::Warning(std::string("myitem_info_ok: ") + stat.key + " \"" + value +
                   "\" is not a number; not shown");
      continue;
    }
    const auto whole = static_cast<long long>(std::trunc(static_cast<float>(*v)));
    scenelookup::SetLabel(*panel, stats + "LabelStat" + std::to_string(k),
                          Text(stat.text) + "[FEA032]" + std::to_string(whole));
    ++k;
  }
  const int descLabel = k % 2 == 0 ? k : k + 1;
  scenelookup::SetLabel(*panel, stats + "LabelStat" + std::to_string(descLabel),
                        ServerText(JsonText(info, "desc")));
  if (GameObject* grid = scenelookup::Required(*panel, "Window Root1/UIPanel (Clipped View)/UIGrid")) {
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  }
  if (GameObject* view = scenelookup::Required(*panel, kClippedView))
    engine::SpringPanel::Begin(view, kClippedViewStart, 8);
}

void CSynthPenal::ClickDetailExitBtn() {
  Show(DetailPanel(), false);
  Session().synthState = STATE_NONE;
}

void CSynthPenal::ClickSynthBtn() {
  SharedObject2& so = Session();
  if (so.synthState != STATE_NONE) return;
  if (prodItemSeq.empty()) {
    GlobalFunc::LocalLanguagePopup("177");
    return;
  }
  CharacterInfoEx* character = CharacterInfoEx::Find();
  const std::string goldText = character ? engine::TextOrEmpty(character->gold) : "";
  const std::string costText = JsonText(Info(), "synth_cost");
  const std::optional<std::int64_t> gold = synthnumbers::Whole(RemoveComma(goldText));
  const std::optional<std::int64_t> cost = synthnumbers::Whole(RemoveComma(costText));
  if (!gold || !cost) {
    Log::Warning("synthesis: gold \"" + goldText + "\" or cost \"" + costText +
                 "\" is not a whole number; the server checks the gold");
  } else if (*gold < *cost) {
    GlobalFunc::ShowAskExchange("90", "Gold");
    return;
  }
  so.synthState = STATE_SYNTH_PROGRESS;
  strSynthResult.clear();
  goldBeforeStart_.reset();
  if (gold && cost && character) {
    goldBeforeStart_ = character->gold;
    character->gold = synthnumbers::Money(*gold - *cost);
    ShowGold(*character->gold);
  }
  SetPrograssPopup();
  SynthPackets::SendSynthStart(mainItemSeq, prodItemSeq);
  PlaySound(true);
}

void CSynthPenal::SetPrograssPopup() {
  const engine::Template tmpl = engine::LoadTemplate(kProgressPopup);
  GameObject* popup = tmpl ? Make(tmpl, *gameObject(), {0, 0, -520}) : nullptr;
  progressPopup = popup;
  stateCnt = 0;
  if (!popup) return;
  DrawPopupItem(*popup, Info(), "text_Synth_ItemName");
  Utility::SetSliderValue(scenelookup::Required(*popup, "Progress Bar_Inchant"), 0);
}

void CSynthPenal::Update() {
  if (Session().synthState != STATE_SYNTH_PROGRESS) return;
  stateCnt += engine::Time::deltaTime();
  if (stateCnt > PROGRESS_TIME) {
    if (strSynthResult.empty()) return;
    Session().synthState = STATE_SYNTH_RESULT;
    ReqestAllData();
    stateCnt = 0;
    return;
  }
  if (GameObject* popup = progressPopup.get())
    Utility::SetSliderValue(scenelookup::Required(*popup, "Progress Bar_Inchant"), stateCnt * 0.5f);
}

void CSynthPenal::OnDestroy() {
  int& state = Session().synthState;
  if (state > STATE_NONE && state < 100) state = STATE_NONE;
}

void CSynthPenal::CloseProgress() {
  if (GameObject* popup = progressPopup.get()) engine::Destroy(popup);
  progressPopup = nullptr;
}

void CSynthPenal::SetPopupItem() {
  goldBeforeStart_.reset();
  const engine::Template tmpl = engine::LoadTemplate(strSynthResult == "Y" ? kSuccessPopup : kFailPopup);
  GameObject* popup = tmpl ? Make(tmpl, *gameObject(), {0, 0, -520}) : nullptr;
  if (popup) DrawPopupItem(*popup, Info(), "Label_Item_Name");
}

void CSynthPenal::ClickPopupOkBtn(const std::string& popUpName) {
  if (GameObject* popup = gameObject()->FindChild(popUpName)) engine::Destroy(popup);
  Session().synthState = STATE_NONE;
  if (JsonText(Info(), "synth_lvl") == "5") ExitAndGoToMyInfo();
}

void CSynthPenal::ClickExitBtn() {
  if (Session().synthState != STATE_NONE) return;
  ExitAndGoToMyInfo();
}

void CSynthPenal::ExitAndGoToMyInfo() {
  SharedObject2& so = Session();
  so.synthState = STATE_NONE;
  CharacterPackets::SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
  CharacterPackets::SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  MyInfoRecvItemList::LMyInfoRecvItemList.clear();
  const cMyRoomPanel* panel = cMyRoomPanel::Find();
  GameObject* list = panel ? panel->EquipPanel.get() : nullptr;
  if (GameObject* grid = list ? scenelookup::Required(*list, "UIGrid") : nullptr)
    engine::DestroyChildren(grid);
  CharacterPackets::SendMyItemInfo("0", "Y", "");
  CharacterPackets::SendMyItemDetailInfo(mainItemSeq, eScene::SCENE_MYITEM_INFO, so.SelectItemSlot);
  engine::Destroy(gameObject());
}

engine::Routine CSynthPenal::ResetPosition(engine::Weak<GameObject> grid) {
  co_await engine::EndOfFrame();
  if (!grid) co_return;
  if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  if (auto* view = grid->GetComponentInParent<engine::UIScrollView>()) view->ResetPosition();
}

std::string CSynthPenal::RemoveComma(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ',') out += c;
  return out;
}

int CSynthPenal::GetPartsWithId(const std::string& id) {
  if (id.find("rod") != std::string::npos) return 0;
  if (id.find("float") != std::string::npos) return 1;
  return -1;
}

std::string CSynthPenal::GetNameWithId(const std::string& id) {
  for (const TotalInfo& row : Session().equipListEx)
    if (engine::TextOrEmpty(row.ItemId) == id) return engine::TextOrEmpty(row.KName);
  return "";
}

std::string CSynthPenal::GetIconNameWithId(const std::string& id) {
  for (const TotalInfo& row : Session().equipListEx)
    if (engine::TextOrEmpty(row.ItemId) == id) return engine::TextOrEmpty(row.ItemIcon);
  return "";
}
