/*
 * Drives the growth popup of an owned item. A click only sends the request; the popup opens when
 * the answer reaches SetGrowInfo, which keeps the next and highest blocks in SharedObject2 and
 * fills in the name, frame, icon, bar, level labels and stats. Stats are drawn in two steps
 * through shared state: WriteOperand stores a block's values, then a draw call that is given only
 * the target objects shows them. Each write must therefore come right before its own draw.
 */
#include "upgrade/growth/ClickGrowInfoBtn.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "character/detail/DetailWidgets.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/records/TotalInfo.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/OptString.h"
#include "upgrade/growth/GrowthStats.h"
#include "upgrade/requests/GrowthPackets.h"

using engine::GameObject;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// An experience figure as a whole number; anything else reads as 0, logged.
int WholeExp(const std::string& text, std::string_view key) {
  if (const std::optional<std::int32_t> n = engine::TryParseInt32(text)) return *n;
  engine::Log::Warning("growth popup: \"" + std::string(key) + "\" \"" + text +
                       "\" is not a whole number; read as 0");
  return 0;
}

// The name of `id` in the summary table `rows` by `positions`, if the table holds the id.
std::optional<std::string> SummaryName(const SharedObject2::TextTable& positions,
                                       const std::vector<TotalInfo>& rows, const std::string& id) {
  if (!positions.contains(id)) return std::nullopt;
  const TotalInfo* row = detailui::SummaryRow(positions, rows, id);
  if (!row) return std::nullopt;
  // A row without a name still counts as found and gives an empty text, so SetItemName then
  // neither tries the second table nor logs.
  return engine::TextOrEmpty(row->KName);
}

}  // namespace

// Both the answer handler and the popup's tabs come through here, so they reach the same button
// and with it the same popup.
ClickGrowInfoBtn* ClickGrowInfoBtn::InScene() {
  GameObject* button =
      GameObject::Find("Ingame")
          ? scenelookup::Required("UI Root (2D)", "Camera_ui/Anchor_Right/PanelpopupEq/Button_upcloth")
          : scenelookup::Required("UI", "Camera/PanelpopupEq/Button_upcloth");
  return button ? scenelookup::RequiredComponent<ClickGrowInfoBtn>(*button, "ClickGrowInfoBtn") : nullptr;
}

void ClickGrowInfoBtn::OnClick() {
  // A true result drops the click before any request goes out.
  if (_check_delayTime()) return;
  GrowthPackets::SendMyItemGrowInfo(Session().SelectItemSeq);
}

void ClickGrowInfoBtn::SetGrowInfo(const CurGrowItemData& curData, const NextMaxGrowItemData& nextData,
                                   const NextMaxGrowItemData& maxData) {
  GameObject* popup = scenelookup::Required(m_GrowDetailPopup, "ClickGrowInfoBtn.m_GrowDetailPopup");
  // Without the popup nothing is kept either: the tabs go on using the blocks of the answer
  // before, if there was one.
  if (!popup) return;
  popup->SetActive(true);
  SharedObject2& so = Session();
  // Copies on the heap, because the caller's blocks are gone once the answer is handled while a
  // tab may be clicked much later. Replacing the pointers leaves a block that someone still holds
  // intact.
  so.g_NextGrowItemData = std::make_shared<NextMaxGrowItemData>(nextData);
  so.g_MaxGrowItemData = std::make_shared<NextMaxGrowItemData>(maxData);

  SetItemName(*popup, curData.m_ItemId);
  // The growth blocks carry no grade, so it is taken from the item detail's static record, which
  // has to describe the same item when the answer arrives.
  const std::string& grade = CMyItemDetailInfo::mGrade;
  detailui::SetSprite(scenelookup::Required(*popup, "Sprite (itembox_rare)"), GetGradeSpriteName(grade));
  detailui::SetSprite(scenelookup::Required(*popup, "SpriteGrade"),
                      GlobalFunc::GetGradeDetailIconByGrade(grade));
  GlobalFunc::SetIcon(popup, curData.m_ItemId, "0");

  SetExpBar(*popup, curData, maxData);
  scenelookup::SetLabel(*popup, "Panel_UpgradeNow/Label_num", curData.m_Growth);
  // Both tab panels get both level figures, so switching tabs later needs no label update.
  for (const char* tab : {"Panel_UpgradeNext/Panel_Next/", "Panel_UpgradeNext/Panel_Max/"}) {
    scenelookup::SetLabel(*popup, std::string(tab) + "Label_Nextnum", nextData.m_Growth);
    scenelookup::SetLabel(*popup, std::string(tab) + "Label_Maxnum", maxData.m_Growth);
  }

  // The upper panel must be drawn before ShowNextPanelStats, which writes the next level's block
  // over this operand. The lower panel thus starts out with the next level's stats.
  growthstats::WriteOperand(curData);
  if (GameObject* now = scenelookup::Required(*popup, "Panel_UpgradeNow")) growthstats::ShowStats(*now);
  ShowNextPanelStats(nextData);
}

void ClickGrowInfoBtn::SetItemName(GameObject& popup, const std::string& itemId) {
  const SharedObject2& so = Session();
  // The costume table is tried first; only an id it does not hold goes on to the equipment table.
  std::optional<std::string> name = SummaryName(so.HashCostumeEx, so.costumeListEx, itemId);
  // A growing rod or float is not a costume: its name is in the equipment table.
  if (!name) name = SummaryName(so.HashEquipEx, so.equipListEx, itemId);
  if (!name)
    engine::Log::Warning("growth popup: item " + itemId + " is in no item table; its name is left empty");
  scenelookup::SetLabel(popup, "Label_ItemName", name.value_or(std::string()));
}

// The bar shows exp / next_exp, held to the range 0 to 1. "30" of "120" fills 0.25 and reads "25";
// "150" of "120" fills 1 and reads "100", while the labels beside it still show the received "150"
// and "120".
void ClickGrowInfoBtn::SetExpBar(GameObject& popup, const CurGrowItemData& curData,
                                 const NextMaxGrowItemData& maxData) {
  GameObject* now = scenelookup::Required(popup, "Panel_UpgradeNow");
  if (!now) return;
  GameObject* bar = scenelookup::Required(*now, "Progress Bar");
  // Levels are compared as texts, so "10" and "010" would differ. At the highest level the bar is
  // full and both labels show next_exp, whatever exp holds.
  if (curData.m_Growth == maxData.m_Growth) {
    Utility::SetSliderValue(bar, 1.0f);
    if (bar) scenelookup::SetLabel(*bar, "Label_num", "100");
    scenelookup::SetLabel(*now, "Label_now", curData.m_NextExp);
    scenelookup::SetLabel(*now, "Label_max", curData.m_NextExp);
    return;
  }
  const int exp = WholeExp(curData.m_Exp, "exp");
  const int nextExp = WholeExp(curData.m_NextExp, "next_exp");
  // A level that needs no experience has nothing to fill: an empty bar rather than exp / 0.
  const float value = nextExp > 0 ? static_cast<float>(std::clamp(double(exp) / nextExp, 0.0, 1.0)) : 0.0f;
  Utility::SetSliderValue(bar, value);
  if (bar) {
    // For example 1 of 8 is 12.5 and reads "12", while 3 of 8 is 37.5 and reads "38".
    const long percent = std::lrint(static_cast<double>(value) * 100.0);  // halves to the even neighbour
    scenelookup::SetLabel(*bar, "Label_num", std::to_string(percent));
  }
  scenelookup::SetLabel(*now, "Label_now", curData.m_Exp);
  scenelookup::SetLabel(*now, "Label_max", curData.m_NextExp);
}

void ClickGrowInfoBtn::SetGrowItemStateInfo(const NextMaxGrowItemData& data, GameObject& statObj,
                                            GameObject& textObj) {
  growthstats::WriteOperand(data);
  CCharacterStatusInfo::ShowDetailInfo(statObj, textObj);
}

// Finds the popup by itself instead of taking it as an argument, because a tab click calls this
// with only a block in hand.
void ClickGrowInfoBtn::ShowNextPanelStats(const NextMaxGrowItemData& data) {
  GameObject* popup = scenelookup::Required(m_GrowDetailPopup, "ClickGrowInfoBtn.m_GrowDetailPopup");
  GameObject* next = popup ? scenelookup::Required(*popup, "Panel_UpgradeNext") : nullptr;
  if (!next) return;
  if (const growthstats::StatList list = growthstats::StatListOf(*next))
    SetGrowItemStateInfo(data, *list.stat, *list.text);
}

// Only the name "itembox_empty" is swapped for this popup's own "noEquip" sprite; other frame
// names pass through unchanged.
std::string ClickGrowInfoBtn::GetGradeSpriteName(const std::string& grade) {
  const std::string frame = GlobalFunc::GetGradeIconByGrade(grade);
  return frame == "itembox_empty" ? "noEquip" : frame;
}
