/*
 * Reads stat blocks and stat differences from JSON, keeps them as text and writes them to the
 * status panel and the item detail rows. Incoming data is read into a local copy and stored only
 * once complete, so a block that throws leaves the kept values unchanged. ApplyStatBlock updates
 * the character's sheet and redraws it; the difference readers fill the gap record that
 * ShowStateGap draws. Item details go through Operand, which must be filled before ShowDetailInfo
 * or StatusPlusMinus uses it.
 */
#include "character/stats/CCharacterStatusInfo.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/blocks/BlockText.h"
#include "character/stats/StatBlock.h"
#include "character/ui/Widgets.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace {

// The seven item stats the detail rows list, in their order, with their localised names.
struct DetailStat {
  // A member pointer lets one loop read each stat from whichever SStatusInfo is at hand; `name` is
  // the text id given to CConvertKorean.
  engine::OptString SStatusInfo::*field;
  const char* name;
};
constexpr std::array<DetailStat, 7> kDetailStats = {{
    {&SStatusInfo::Atk, "0"},
    {&SStatusInfo::m_ReelSpeed, "1"},
    {&SStatusInfo::m_TensionRecovery, "2"},
    {&SStatusInfo::m_FishTime, "13"},
    {&SStatusInfo::Cri_Per, "3"},
    {&SStatusInfo::Gold_Per, "5"},
    {&SStatusInfo::Exp_Per, "7"},
}};
// The number of label pairs HideDetailRows clears and the limit for the text rows in
// ShowDetailInfo.
constexpr int kDetailRows = 10;

// The shown status panel, or null.
GameObject* StatusPanel() { return GameObject::Find("Panel_info"); }

// "fish_move_jam" above the cap becomes the cap's text; 100 or less stays as received.
std::string CappedJam(std::string text) {
  // "130" becomes the cap's text, while "99.5" is returned as it came, without reformatting. Text
  // that is no number throws, which makes the callers drop the whole block.
  const std::optional<float> jam = engine::TryParseFloat(text);
  if (!jam) throw std::runtime_error("stat block: \"fish_move_jam\" is not a number");
  if (*jam > PacketAnalyzer_fishing::MAX_FISH_MOVE_JAM)
    return engine::NumberText(PacketAnalyzer_fishing::MAX_FISH_MOVE_JAM);
  return text;
}

// Clears all rows, since the next item may fill fewer of them than the last one did.
void HideDetailRows(GameObject& statusObj) {
  for (int i = 0; i < kDetailRows; ++i) {
    Show(Part(statusObj, "LabelStat" + std::to_string(i)), false);
    Show(Part(statusObj, "LabelStatValue" + std::to_string(i)), false);
  }
}

}  // namespace

SStatusInfo CCharacterStatusInfo::ReadStatBlock(const nlohmann::json& block) {
  if (!block.is_object()) throw std::runtime_error("stat block: not an object");
  // Must have room for each entry of StatKeys(), because the loops run to the size of that list.
  // The same holds for the arrays in ShowState and ShowStateGap.
  std::array<std::string, 27> texts;
  const auto& keys = StatKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    texts[i] = kitblock::Text(block, keys[i].key, "stat block");
    if (keys[i].key == "fish_move_jam") texts[i] = CappedJam(texts[i]);
  }
  // Only the fields named in StatKeys() are filled; the rest keep their default, so the result is
  // not a complete sheet.
  SStatusInfo read;
  for (std::size_t i = 0; i < keys.size(); ++i) read.*(keys[i].total) = texts[i];
  return read;
}

void CCharacterStatusInfo::ApplyStatBlock(const nlohmann::json& block) {
  const SStatusInfo read = ReadStatBlock(block);
  // Starts from the current sheet and takes over only the keyed stats. Assigning `read` as a whole
  // would blank the fields the block does not carry.
  SStatusInfo next = Total;
  for (const StatKey& k : StatKeys()) next.*(k.total) = read.*(k.total);
  // Both bonuses are read before anything is kept, so a bad one leaves the sheet as it was.
  const float exp = StatNumber(next.Exp_Per);
  const float gold = StatNumber(next.Gold_Per);
  Total = next;
  SharedObject2* so = SharedObject2::GetInstance();
  // The flags follow the sign alone: zero or a negative bonus turns them off.
  so->g_ExpBonus = exp > 0;
  so->g_GoldBonus = gold > 0;
  if (StatusPanel()) ShowState();
}

void CCharacterStatusInfo::ShowState() { ShowState(Total); }

// Draws nothing while "MainScene" is present, even if a status panel is found.
void CCharacterStatusInfo::ShowState(const SStatusInfo& stats) {
  GameObject* panel = StatusPanel();
  if (!panel || GameObject::Find("MainScene")) return;
  // Gap labels drawn earlier refer to the previous values, so they are hidden before the new ones
  // appear.
  InitRevisionPenal();
  const auto& keys = StatKeys();
  std::array<std::string, 27> whole;
  // All values are converted before the first label is written, so one that fails to convert
  // cannot leave a half-updated set of values.
  for (std::size_t i = 0; i < keys.size(); ++i) whole[i] = StatWhole(StatNumber(stats.*(keys[i].total)));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string text = whole[i];
    // A whole value of 12 reads "+12%" as Percent, "+12" as Bonus and plain "12" otherwise.
    if (keys[i].text == StatText::Percent) text = "+" + text + "%";
    if (keys[i].text == StatText::Bonus) text = "+" + text;
    SetText(Part(*panel, StatValueLabel(keys[i])), text);
  }
}

void CCharacterStatusInfo::InitRevisionPenal() {
  // If one of these screens is found, the gap labels stay as they are. ShowState has already left
  // when "MainScene" is up, but ShowStateGap can still arrive here with it.
  for (const char* screen : {"Ingame", "LuckData", "MailBoxObj", "MainScene"}) {
    if (GameObject::Find(screen)) return;
  }
  GameObject* panel = StatusPanel();
  if (!panel) return;
  for (const StatKey& k : StatKeys()) Show(Part(*panel, StatGapLabel(k)), false);
}

// Adds Operand to Total or takes it away, for the six stats listed; other Operand fields have no
// effect. Total changes in place, so a second call with the same Operand counts it twice.
void CCharacterStatusInfo::StatusPlusMinus(bool Plus) {
  for (auto field : {&SStatusInfo::Atk, &SStatusInfo::Cri_Per, &SStatusInfo::Exp_Per, &SStatusInfo::Gold_Per,
                     &SStatusInfo::m_TensionRecovery, &SStatusInfo::m_ReelSpeed}) {
    const float a = StatNumber(Total.*field);
    const float b = StatNumber(Operand.*field);
    // The stats are text, so the sum is made in floats and written back: "12" and "3" give 15 for
    // plus and 9 for minus.
    Total.*field = engine::NumberText(Plus ? a + b : a - b);
  }
}

void CCharacterStatusInfo::OperandInit() {
  Operand.Atk = "0";
  Operand.Cri_Per = "0";
  Operand.Exp_Per = "0";
  Operand.Gold_Per = "0";
}

// Takes the item from the CMyItemDetailInfo record, so that record must already describe the
// wanted item. ShowDetailInfo then lists these values.
void CCharacterStatusInfo::OperandFromOwnedItem() {
  using D = CMyItemDetailInfo;
  Operand.Atk = D::mAtk;
  Operand.m_ReelSpeed = D::m_ReelingSpeed;
  Operand.m_TensionRecovery = D::m_TensionRecovery;
  Operand.m_FishTime = D::m_FishTime;
  Operand.Cri_Per = D::mCriPer;
  Operand.Gold_Per = D::mGoldPer;
  Operand.Exp_Per = D::mExpPer;
  Operand.m_Ability = D::m_Ability;
  Operand.m_ItemDesc = D::mDesc;
}

// Pairs with ReturnStatus over the same four stats; a stat added to one has to be added to the
// other.
void CCharacterStatusInfo::SaveStatus() {
  Save.Atk = Total.Atk;
  Save.Cri_Per = Total.Cri_Per;
  Save.Exp_Per = Total.Exp_Per;
  Save.Gold_Per = Total.Gold_Per;
}

// Total's other stats are not touched. After a Reset with no SaveStatus since, this writes the
// default values into Total.
void CCharacterStatusInfo::ReturnStatus() {
  Total.Atk = Save.Atk;
  Total.Cri_Per = Save.Cri_Per;
  Total.Exp_Per = Save.Exp_Per;
  Total.Gold_Per = Save.Gold_Per;
}

void CCharacterStatusInfo::ReadStatDiff(const nlohmann::json& diff) {
  if (!diff.is_object()) throw std::runtime_error("stat_diff: not an object");
  // Works on a copy and assigns it at the end, so a key that throws midway leaves GapInfo as it
  // was.
  StatGapInfo next = GapInfo;
  for (const StatKey& k : StatKeys()) {
    std::string text = kitblock::Text(diff, k.key, "stat block");
    if (k.key == "fish_move_jam") text = CappedJam(text);
    next.*(k.gap) = text;
  }
  // Three gaps are also held in a second field. They are copied after the loop so that they follow
  // what it has just written.
  next.m_ReelSpeed = next.m_ReelingSpeed;
  next.m_ExpInc = next.m_ExpPer;
  next.m_TimeEnhance = next.m_FishTime;
  GapInfo = next;
}

// Reads a shorter form with seven keys. All other gaps keep their earlier values, including the
// three second fields that ReadStatDiff sets.
void CCharacterStatusInfo::ReadStatDiffShort(const nlohmann::json& diff) {
  if (!diff.is_object()) throw std::runtime_error("stat_diff: not an object");
  StatGapInfo next = GapInfo;
  next.m_ReelingSpeed = kitblock::Text(diff, "reel_speed", "stat block");
  next.m_TensionRecovery = kitblock::Text(diff, "tension_recovery", "stat block");
  next.m_Atk = kitblock::Text(diff, "attack", "stat block");
  next.m_ExpPer = kitblock::Text(diff, "exp_inc", "stat block");
  next.m_CriPer = kitblock::Text(diff, "critical", "stat block");
  next.m_GoldPer = kitblock::Text(diff, "gold_inc", "stat block");
  next.m_FishTime = kitblock::Text(diff, "time_enhance", "stat block");
  GapInfo = next;
}

void CCharacterStatusInfo::ShowStateGap() {
  GameObject* panel = StatusPanel();
  if (!panel) return;
  InitRevisionPenal();
  const auto& keys = StatKeys();
  std::array<std::string, 27> whole;
  // Converted in full before any label is shown, as in ShowState.
  for (std::size_t i = 0; i < keys.size(); ++i) whole[i] = StatWhole(StatNumber(GapInfo.*(keys[i].gap)));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int n = engine::ParseInt32(whole[i]);
    // A gap whose whole-number text is 0 stays hidden, even if the received value had a fraction.
    if (n == 0) continue;
    GameObject* label = Part(*panel, StatGapLabel(keys[i]));
    Show(label, true);
    // The bracketed codes colour the text green or red. With the suffix "%", a gap of 5 reads
    // "[00FF00]+5%" and one of -5 reads "[FF0000]-5%"; the minus is part of the number.
    SetText(label, (n > 0 ? "[00FF00]+" : "[FF0000]") + whole[i] + std::string(keys[i].gapSuffix));
  }
}

void CCharacterStatusInfo::InitDetailInfo(GameObject& statusObj, GameObject& /*DecObj*/) {
  HideDetailRows(statusObj);
}

void CCharacterStatusInfo::ShowDetailInfo(GameObject& statusObj, GameObject& DecObj) {
  HideDetailRows(statusObj);
  std::array<std::string, kDetailStats.size()> whole;
  for (std::size_t i = 0; i < kDetailStats.size(); ++i)
    whole[i] = StatWhole(StatNumber(Operand.*(kDetailStats[i].field)));

  int r = 0;
  for (std::size_t i = 0; i < kDetailStats.size(); ++i) {
    // Zero and negative stats take no row. `r` moves on only for a shown stat, so rows fill
    // without holes: values 5, 0 and 3 land in rows 0 and 1.
    if (engine::ParseInt32(whole[i]) <= 0) continue;
    GameObject* stat = Part(statusObj, "LabelStat" + std::to_string(r));
    Show(stat, true);
    Show(Part(statusObj, "LabelStatValue" + std::to_string(r)), true);
    // Name and value share one label; the colour code between them applies to the value.
    SetText(stat, CConvertKorean::GetText(kDetailStats[i].name) + "[FEA032]" + whole[i]);
    ++r;
  }
  if (GameObject* bar = DecObj.Child("SlicedSprite (bg_goldbar)")) {
    if (auto* sprite = bar->GetComponent<engine::UISprite>()) sprite->spriteName = CMyItemDetailInfo::mDesc;
  }
  if (GameObject* quest = DecObj.Child("Label_quest"))
    SetText(quest, engine::TextOrEmpty(Operand.m_ItemDesc));

  // The ability and the description each start on an even row.
  const auto textRow = [&](const std::string& text) {
    // Odd counts round up. After three stats the ability goes to row 4 and the description to row
    // 6. After seven, the ability takes row 8 and the description would need row 10, which is past
    // the last row, so it is dropped with a warning.
    const int e = r % 2 == 0 ? r : r + 1;
    r = e + 2;
    if (e >= kDetailRows) {
      kitui::WarnOnce("item detail: no row " + std::to_string(e) + " for a text; dropped");
      return;
    }
    GameObject* row = Part(statusObj, "LabelStat" + std::to_string(e));
    Show(row, true);
    SetText(row, text);
  };
  // A missing or empty ability uses no row, whereas the description is placed even when empty.
  if (Operand.m_Ability && !Operand.m_Ability->empty()) textRow(*Operand.m_Ability);
  textRow(engine::TextOrEmpty(Operand.m_ItemDesc));

  SharedObject2* so = SharedObject2::GetInstance();
  engine::Log::Debug(
      "g_MyRoomTutorial : " + std::string(so->g_MyRoomTutorial ? "True" : "False") +
      " g_MyRoomEnchantYN : " + std::string(so->g_MyRoomEnchantYN ? "True" : "False") +
      " g_MyRoomTutorialEnchant5 : " + std::string(so->g_MyRoomTutorialEnchant5 ? "True" : "False"));
  GameObject* tutorial = GameObject::Find("Tutorial");
  if (!tutorial) return;
  if (so->g_MyRoomTutorial) {
    Show(Part(*tutorial, "Camera/Anchor/Item_Enchant/Enchant2"), false);
    Show(Part(*tutorial, "Camera/Anchor/Item_Enchant/Enchant3"), true);
  }
  // Requires g_MyRoomTutorial to be off, which excludes the branch above, so one call advances at
  // most one tutorial step.
  if (so->g_MyRoomEnchantYN && !so->g_MyRoomTutorial && so->g_MyRoomTutorialEnchant5) {
    Show(Part(*tutorial, "Camera/Anchor/Item_Enchant/Enchant4"), false);
    Show(Part(*tutorial, "Camera/Anchor/Item_Enchant/Enchant5"), true);
  }
}

void CCharacterStatusInfo::ShowDetailInfoIn(GameObject& detailPopup) {
  GameObject* stat = Part(detailPopup, "Window Root1/UIPanel (Clipped View)/UIGrid/STAT");
  GameObject* text = Part(detailPopup, "Window Root1/UIPanel (Clipped View)/UIGrid/TEXT");
  // Both parts are needed because ShowDetailInfo takes references; with either missing, the popup
  // stays unchanged.
  if (stat && text) ShowDetailInfo(*stat, *text);
}

// Clears the kept records only. Labels already drawn stay, and so do the bonus flags
// ApplyStatBlock set in SharedObject2.
void CCharacterStatusInfo::Reset() {
  Total = {};
  Operand = {};
  Save = {};
  GapInfo = {};
  bCanShow = false;
}
