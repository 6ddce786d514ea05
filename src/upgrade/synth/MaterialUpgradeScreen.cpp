/*
 * Holds what the synthesis and transcendence screens share: the material list, its sort and
 * selection, the item detail panel, the start with its progress bar, and error handling. A
 * subclass supplies the answer's storage through virtual accessors, and kind_ supplies paths, keys
 * and states. SharedObject2::synthState controls the flow: clicks work in stateNone,
 * StartUpgrade() enters stateProgress, and Update() moves to stateResult once both the time and
 * the outcome are there. The subclass then opens the popup and returns to stateNone. List blocks
 * are matched to materials by position, so a change of order has to be followed by a rebuild of
 * the grid.
 */
#include "upgrade/synth/MaterialUpgradeScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "character/requests/CharacterPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/records/TotalInfo.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "net/dispatch/PacketReply.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/UIControls.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "upgrade/synth/SynthNumbers.h"
#include "upgrade/synth/UpgradeDrawing.h"

using engine::GameObject;
using engine::Log;
using nlohmann::json;
using namespace upgradedrawing;

namespace {

constexpr unsigned kProgressSound = 6;
constexpr const char* kProgressPopup = "2D/Prefebs/popup_Synth_Progress";
constexpr const char* kBlockInfix = "_Synth_itemBlock_";
constexpr const char* kStats = "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/";
constexpr const char* kClippedView = "Window Root1/UIPanel (Clipped View)";
const engine::Vector3 kClippedViewStart{621.0f, 149.9982f, -0.02493286f};

struct Stat {
  const char* key;
  const char* text;
};
// The material detail's order.
constexpr Stat kDetailStats[] = {{"attack", "122"},      {"reel_speed", "123"}, {"tension_recovery", "124"},
                                 {"critical", "125"},    {"gold_inc", "126"},   {"exp_inc", "127"},
                                 {"time_enhance", "128"}};
// One label more than the seven stats and a gap need: with seven stats shown, the description
// lands on index 8.
constexpr int kDetailLabels = 9;

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void PlaySound(bool loop) {
  if (SoundScript* s = SoundScript::Find()) s->ManagedPlaySound(kProgressSound, loop);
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

// Indexed by GradeIndex(), and deliberately not in index order: index 1 ranks 3, behind indices 2
// and 3, which rank 1 and 2. A new grade needs an entry here and a larger kUnknownGrade.
constexpr int kGradeRank[] = {0, 3, 1, 2};
// Indexed by GetPartsWithId(), which yields 0 for a rod (rank 1) and 1 for a float (rank 7).
constexpr int kPartRank[] = {1, 7, 9, 8, 2, 3, 4, 5, 6};
constexpr int kUnknownGrade = 4;
constexpr int kUnknownPart = 10;

SortKey KeyOf(const json& prob) {
  SortKey key{};
  const std::string level = JsonText(prob, "req_lvl");
  const std::optional<std::int64_t> lvl = synthnumbers::Whole(level);
  if (!lvl) Log::Warning("material list: level \"" + level + "\" is not a whole number; sorted last");
  key.level = lvl.value_or(std::numeric_limits<std::int64_t>::max());
  const std::string grade = JsonText(prob, "item_grade");
  const std::optional<int> g = GradeIndex(grade);
  if (!g) Log::Warning("material list: grade \"" + grade + "\" is unknown; sorted last");
  key.grade = g ? kGradeRank[*g] : kUnknownGrade;
  const int part = MaterialUpgradeScreen::GetPartsWithId(JsonText(prob, "item_id"));
  key.part = part >= 0 ? kPartRank[part] : kUnknownPart;
  return key;
}

// Level decides first, then grade, then part; a negative result puts `a` first. Ascending, levels
// 5 and 10 give -1; descending, they give 1. Unknown values carry the highest ranks, so they come
// last in ascending order and first in descending order.
int Compare(const SortKey& a, const SortKey& b, bool up) {
  const int s = up ? -1 : 1;
  if (a.level != b.level) return a.level < b.level ? s : -s;
  if (a.grade != b.grade) return a.grade < b.grade ? s : -s;
  if (a.part != b.part) return a.part < b.part ? s : -s;
  return 0;
}

}  // namespace

// The result refers into the kept answer, or to a shared empty object when the info is missing, so
// callers can read fields without a check. Do not hold it across KeepInfo(), which replaces the
// answer.
const json& MaterialUpgradeScreen::Info() const {
  static const json empty = json::object();
  const json& answer = InfoAnswer();
  const auto it = answer.find(kind_.infoKey);
  return it != answer.end() && it->is_object() ? *it : empty;
}

// Replaces a missing or malformed list with an empty array inside the kept answer, so it can
// change the answer even when the caller just reads.
json& MaterialUpgradeScreen::Probs() {
  json& answer = InfoAnswer();
  auto it = answer.find(kind_.probKey);
  if (it == answer.end() || !it->is_array()) answer[kind_.probKey] = json::array();
  return answer[kind_.probKey];
}

// The lookup is kept in a weak reference and repeated when the grid is not there any more.
// DetailPanel() works the same way.
GameObject* MaterialUpgradeScreen::Grid() {
  if (!ItemListGrid) ItemListGrid = scenelookup::Required(*gameObject(), kind_.gridPath);
  return ItemListGrid.get();
}

GameObject* MaterialUpgradeScreen::DetailPanel() {
  engine::Weak<GameObject>& panel = DetailPanelField();
  if (!panel) panel = scenelookup::Required(*gameObject(), kind_.detailPanel);
  return panel.get();
}

void MaterialUpgradeScreen::KeepInfo(const json& res) {
  json& answer = InfoAnswer();
  // The answer must be an object even when the server sends something else, because Probs() and
  // the checks below index it by key, and that throws on a JSON array or string.
  answer = res.is_object() ? res : json::object();
  const std::string id = JsonText(answer, "res_id");
  if (!answer.contains(kind_.infoKey) || !answer[kind_.infoKey].is_object())
    Log::Warning(id + ": no \"" + kind_.infoKey + "\" object; the main item reads as empty");
  if (!answer.contains(kind_.probKey) || !answer[kind_.probKey].is_array())
    Log::Warning(id + ": no \"" + kind_.probKey + "\" list; no materials are offered");
}

void MaterialUpgradeScreen::DrawMainItem() {
  DrawItem(*gameObject(), kind_.mainBase, Info(), "Label_Item_Name");
}

// Finds the chosen material again by its seq and refreshes prodItemIdx, since a new answer or a
// sort can move it. If nothing is chosen, or the material is no longer listed, the slot is emptied
// and null returned. The pointer leads into the list, so it holds until the next KeepInfo() or
// SortProdItems().
const json* MaterialUpgradeScreen::DrawMaterialSlot() {
  GameObject& root = *gameObject();
  prodItemIdx = GetProdItemIdxWithSeq(prodItemSeq);
  const std::string base = kind_.probBase;
  if (prodItemIdx < 0) {
    scenelookup::SetActive(root, base + "Item_Icon_rod", false);
    scenelookup::SetActive(root, base + "Item_Icon_float", false);
    SetSprite(root, base + "Sprite (itembox_normal)", "itembox_empty");
    scenelookup::SetLabel(root, base + "Label_Item_Name", "");
    scenelookup::SetLabel(root, base + "Enchant", "");
    scenelookup::SetActive(root, base + "Sprite (Icon_Synth_Star)", false);
    return nullptr;
  }
  const json& prob = Probs()[static_cast<std::size_t>(prodItemIdx)];
  DrawItem(root, base, prob, "Label_Item_Name");
  return &prob;
}

void MaterialUpgradeScreen::ShowCost() {
  scenelookup::SetLabel(*gameObject(), kind_.costLabel, synthnumbers::Money(JsonText(Info(), kind_.costKey)));
}

// Sorts positions, not the JSON entries, so that each key is worked out, and a bad value logged,
// once per sort. For levels 10, 5, 20 in ascending order `order` becomes 1, 0, 2, and the entries
// are then moved out in that sequence. The stable sort leaves materials with equal keys in their
// previous order.
void MaterialUpgradeScreen::SortProdItems() {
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

int MaterialUpgradeScreen::RealSort(const json& a, const json& b) const {
  return Compare(KeyOf(a), KeyOf(b), isSortUp);
}

// Rebuilds the whole grid from the list in its present order. The subclass's odds are redrawn even
// if the block template cannot be loaded.
void MaterialUpgradeScreen::LoadObject_ProdItemList() {
  GameObject* grid = Grid();
  if (!grid) return;
  if (!itemBlock) itemBlock = engine::LoadTemplate(kind_.blockTemplate);
  engine::DestroyChildren(grid);
  GameObject& root = *gameObject();
  if (GameObject* arrow = scenelookup::Required(root, kind_.sortArrow))
    arrow->transform.SetLocalEulerAngles({0, 0, isSortUp ? 180.0f : 0.0f});
  scenelookup::SetLabel(root, kind_.sortLabel, Text(isSortUp ? "174" : "175"));
  if (itemBlock) {
    int i = 0;
    for (const json& prob : Probs()) {
      const std::string seq = JsonText(prob, "issue_seq");
      // The name joins position and seq: the first block of item 57 is "0_Synth_itemBlock_57".
      GameObject* block = Make(itemBlock, *grid, {0, 0, -10}, std::to_string(i++) + kBlockInfix + seq);
      if (!block) continue;
      DrawBlock(*block, prob);
      SetBlockLook(*block, !prodItemSeq.empty() && seq == prodItemSeq);
    }
  }
  RedrawOdds();
  grid->SetActive(false);
  grid->SetActive(true);
  StartCoroutine(ResetPosition(grid));
}

void MaterialUpgradeScreen::DrawBlock(GameObject& block, const json& prob) const {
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

// The button gets the look for its normal and hover states as well as on its background, so that
// hovering does not bring back the other look.
void MaterialUpgradeScreen::SetBlockLook(GameObject& block, bool selected) const {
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
  SetSprite(block, kind_.blockBackground, selected ? kind_.blockSelected : "Bg_Synth_ProbList_Unselect");
}

void MaterialUpgradeScreen::ClickSortItemBtn() {
  // Sorting is refused while an upgrade, its result or the detail panel is active. The other click
  // handlers that change the list or leave the screen make the same test.
  if (Session().synthState != kind_.stateNone) return;
  isSortUp = !isSortUp;
  SortProdItems();
  LoadObject_ProdItemList();
}

// Restyles the existing blocks in place instead of rebuilding the grid. One subclass draws its
// odds in LoadObject_ProdItem() and the other in RedrawOdds(), so both calls are needed.
void MaterialUpgradeScreen::ClickSelectItemBtn(const std::string& seq) {
  if (Session().synthState != kind_.stateNone) return;
  prodItemSeq = seq;
  LoadObject_ProdItem();
  setProdItemSelection();
  RedrawOdds();
}

// Block i is taken to show material i, which holds as long as the grid was built from the list in
// its present order. The smaller of the two counts bounds the loop, so neither side is read past
// its end.
void MaterialUpgradeScreen::setProdItemSelection() {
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

// Gives the position of the first match, or -1. An empty seq and a single space both mean that
// nothing is chosen. It reads the answer directly because Probs() is not const.
int MaterialUpgradeScreen::GetProdItemIdxWithSeq(const std::string& seq) const {
  if (seq.empty() || seq == " ") return -1;
  const json& answer = InfoAnswer();
  const auto it = answer.find(kind_.probKey);
  if (it == answer.end() || !it->is_array()) return -1;
  int i = 0;
  for (const json& prob : *it) {
    if (JsonText(prob, "issue_seq") == seq) return i;
    ++i;
  }
  return -1;
}

void MaterialUpgradeScreen::ClickProdDetailBtn(const std::string& seq) {
  if (Session().synthState != kind_.stateNone) return;
  // Blocks the other clicks while the detail is awaited and shown; ClickDetailExitBtn() ends this
  // state.
  Session().synthState = kind_.stateDetail;
  DetailSeq() = seq;
  CharacterPackets::SendMyItemDetailInfo(seq, eScene::SCENE_MYITEM_INFO, "");
}

// Fills the detail panel from an item answer. The labels are cleared first, because the panel is
// reused and the next item may have fewer stats. Shown stats then take consecutive labels, skipped
// ones leaving no gap.
void MaterialUpgradeScreen::RecvItemDetailInfo(const json& info) {
  GameObject* panel = DetailPanel();
  if (!panel) return;
  panel->SetActive(true);
  const std::string itemId = JsonText(info, "item_id");
  const std::string grade = JsonText(info, "item_grade");
  const std::string block = "Myinfo_itemblock_supply/";
  scenelookup::SetLabel(*panel, block + "LabelItemName", GetNameWithId(itemId));
  SetSprite(*panel, block + "Box", GradeBox(grade));
  // Here the part comes from the answer's "parts" field, not from the item id as in the list;
  // anything but "0" is shown as a float.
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
    // This is a text comparison: "0.00" hides the stat, while "0" would be shown.
    if (value == "0.00") continue;
    const std::optional<double> v = engine::TryParseDouble(value);
    if (!v || !std::isfinite(*v)) {
      Log::Warning(std::string("myitem_info_ok: ") + stat.key + " \"" + value +
                   "\" is not a number; not shown");
      continue;
    }
    // The fraction is cut off, so "12.9" shows 12. The narrowing to float comes first and can
    // round up: "15.99999999" becomes 16. Infinity and NaN are excluded above, because converting
    // them to an integer is undefined.
    const auto whole = static_cast<long long>(std::trunc(static_cast<float>(*v)));
    scenelookup::SetLabel(*panel, stats + "LabelStat" + std::to_string(k),
                          Text(stat.text) + "[FEA032]" + std::to_string(whole));
    ++k;
  }
  // The description goes to the next free label with an even index: after three stats (labels 0 to
  // 2) it takes label 4, after four it takes label 4 as well.
  const int descLabel = k % 2 == 0 ? k : k + 1;
  scenelookup::SetLabel(*panel, stats + "LabelStat" + std::to_string(descLabel),
                        ServerText(JsonText(info, "desc")));
  if (GameObject* grid = scenelookup::Required(*panel, "Window Root1/UIPanel (Clipped View)/UIGrid")) {
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  }
  if (GameObject* view = scenelookup::Required(*panel, kClippedView))
    engine::SpringPanel::Begin(view, kClippedViewStart, 8);
}

void MaterialUpgradeScreen::ClickDetailExitBtn() {
  Show(DetailPanel(), false);
  Session().synthState = kind_.stateNone;
}

// Checks the choice and the gold, then starts the upgrade. Gold equal to the cost is enough. If
// either number cannot be read, the request is still sent and the shown gold stays unchanged.
void MaterialUpgradeScreen::StartUpgrade() {
  SharedObject2& so = Session();
  if (so.synthState != kind_.stateNone) return;
  if (prodItemSeq.empty()) {
    GlobalFunc::LocalLanguagePopup("177");
    return;
  }
  CharacterInfoEx* character = CharacterInfoEx::Find();
  const std::string goldText = character ? engine::TextOrEmpty(character->gold) : "";
  const std::string costText = JsonText(Info(), kind_.costKey);
  const std::optional<std::int64_t> gold = synthnumbers::Whole(RemoveComma(goldText));
  const std::optional<std::int64_t> cost = synthnumbers::Whole(RemoveComma(costText));
  if (!gold || !cost) {
    Log::Warning(std::string(kind_.name) + ": gold \"" + goldText + "\" or cost \"" + costText +
                 "\" is not a whole number; the server checks the gold");
  } else if (*gold < *cost) {
    GlobalFunc::ShowAskExchange("90", "Gold");
    return;
  }
  so.synthState = kind_.stateProgress;
  // The previous outcome has to go before the bar starts; otherwise Update() would take it for the
  // new one when the time is up.
  Outcome().clear();
  goldBeforeStart_.reset();
  if (gold && cost && character) {
    // The gold is lowered before the server answers: "1,200" at a cost of "500" leaves 700. The
    // old value is kept so that HandleError() can put it back if the start is refused.
    goldBeforeStart_ = character->gold;
    character->gold = synthnumbers::Money(*gold - *cost);
    ShowGold(*character->gold);
  }
  SetPrograssPopup();
  kind_.sendStart(mainItemSeq, prodItemSeq);
  PlaySound(true);
}

// stateCnt is reset even if the popup cannot be made, so Update() still measures the time and the
// upgrade reaches its result without a bar.
void MaterialUpgradeScreen::SetPrograssPopup() {
  const engine::Template tmpl = engine::LoadTemplate(kProgressPopup);
  GameObject* popup = tmpl ? Make(tmpl, *gameObject(), {0, 0, -520}) : nullptr;
  progressPopup = popup;
  stateCnt = 0;
  if (!popup) return;
  DrawPopupItem(*popup, Info(), "text_Synth_ItemName", true);
  Utility::SetSliderValue(scenelookup::Required(*popup, "Progress Bar_Inchant"), 0);
}

// Leaves the progress state when the time has passed and the outcome has arrived, whichever comes
// later. An early answer waits for the bar, and a late one keeps the screen in this state.
void MaterialUpgradeScreen::Update() {
  if (Session().synthState != kind_.stateProgress) return;
  stateCnt += engine::Time::deltaTime();
  if (stateCnt > PROGRESS_TIME) {
    if (Outcome().empty()) return;
    // Set before ReqestAllData(), because the subclasses use this state to tell a result from a
    // first load. It also stops the next frame from asking again.
    Session().synthState = kind_.stateResult;
    ReqestAllData();
    stateCnt = 0;
    return;
  }
  if (GameObject* popup = progressPopup.get())
    Utility::SetSliderValue(scenelookup::Required(*popup, "Progress Bar_Inchant"), stateCnt * 0.5f);
}

// synthState outlives the screen, so a state left behind would block the next one. The range
// covers this screen's own states, 1 to 99 or 101 to 199, and leaves the state of a different
// screen alone.
void MaterialUpgradeScreen::OnDestroy() {
  int& state = Session().synthState;
  if (state > kind_.stateNone && state < kind_.stateNone + 100) state = kind_.stateNone;
}

// Handles failures of the info request as well as of the start; the gold is put back just for the
// start. In both cases the player gets the same message and the screen accepts clicks again.
void MaterialUpgradeScreen::HandleError(const json& res) {
  if (progressPopup) {
    CloseProgress();
    StopSound();
  }
  // Nothing was spent, so the gold the start lowered is shown again.
  if (JsonText(res, "res_id") == kind_.execFail && goldBeforeStart_) {
    if (CharacterInfoEx* character = CharacterInfoEx::Find()) character->gold = *goldBeforeStart_;
    ShowGold(engine::TextOrEmpty(*goldBeforeStart_));
  }
  goldBeforeStart_.reset();
  GlobalFunc::LocalLanguagePopup("179");
  Session().synthState = kind_.stateNone;
}

void MaterialUpgradeScreen::CloseProgress() {
  if (GameObject* popup = progressPopup.get()) engine::Destroy(popup);
  // Cleared explicitly, so that HandleError() sees no open bar from here on.
  progressPopup = nullptr;
}

void MaterialUpgradeScreen::StopSound() {
  if (SoundScript* s = SoundScript::Find()) s->StopSound(kProgressSound);
}

void MaterialUpgradeScreen::OpenResultPopup(const char* resource, const json& item, bool star) {
  // The attempt has been carried out and its gold is spent, so a later failure must not restore
  // the old amount.
  goldBeforeStart_.reset();
  const engine::Template tmpl = engine::LoadTemplate(resource);
  GameObject* popup = tmpl ? Make(tmpl, *gameObject(), {0, 0, -520}) : nullptr;
  if (popup) DrawPopupItem(*popup, item, "Label_Item_Name", star);
}

void MaterialUpgradeScreen::ClickExitBtn() {
  if (Session().synthState != kind_.stateNone) return;
  ExitAndGoToMyInfo();
}

// Lays out the grid and scrolls back to the start at the end of the frame. The weak reference is
// taken by value because the coroutine outlives the caller's variables, and it is tested after the
// wait because the grid may be gone by then.
engine::Routine MaterialUpgradeScreen::ResetPosition(engine::Weak<GameObject> grid) {
  co_await engine::EndOfFrame();
  if (!grid) co_return;
  if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  if (auto* view = grid->GetComponentInParent<engine::UIScrollView>()) view->ResetPosition();
}

// Turns a shown amount such as "1,234,567" into "1234567" so that it can be read as a whole
// number.
std::string MaterialUpgradeScreen::RemoveComma(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ',') out += c;
  return out;
}

// Judges by a substring of the item id: 0 for "rod", 1 for "float", -1 for neither. KeyOf() uses
// the result as a table index and has to test for -1 first.
int MaterialUpgradeScreen::GetPartsWithId(const std::string& id) {
  if (id.find("rod") != std::string::npos) return 0;
  if (id.find("float") != std::string::npos) return 1;
  return -1;
}

// Searches the equipment table row by row and takes the first match; an id that is not in the
// table gives an empty name.
std::string MaterialUpgradeScreen::GetNameWithId(const std::string& id) {
  for (const TotalInfo& row : Session().equipListEx)
    if (engine::TextOrEmpty(row.ItemId) == id) return engine::TextOrEmpty(row.KName);
  return "";
}

std::string MaterialUpgradeScreen::GetIconNameWithId(const std::string& id) {
  for (const TotalInfo& row : Session().equipListEx)
    if (engine::TextOrEmpty(row.ItemId) == id) return engine::TextOrEmpty(row.ItemIcon);
  return "";
}
