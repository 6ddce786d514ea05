/*
 * Asks for a shop item's growth and shows its highest level when the answer comes. The growth
 * blocks carry no id, name or grade, so OnClick stores these in SharedObject2 before sending, and
 * SetMaxGrowInfo reads them from there, not from the button's members. The stats pass through the
 * operand that WriteOperand fills, which must happen before the detail is drawn.
 */
#include "upgrade/growth/ClickItemGrowInfoBtn.h"

#include "character/detail/DetailWidgets.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "upgrade/growth/GrowthStats.h"
#include "upgrade/requests/GrowthPackets.h"

using engine::GameObject;

namespace {

void LogItem(const SharedObject2& so) {
  engine::Log::Debug("shop growth item: " + so.g_ShopDetailItemKName + " " + so.g_ShopDetailItemID +
                     " grade " + so.g_ShopDetailItemGrade);
}

}  // namespace

void ClickItemGrowInfoBtn::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_ShopDetailItemID = m_ItemID;
  so.g_ShopDetailItemKName = m_ItemKorName;
  so.g_ShopDetailItemGrade = m_ItemGrade;
  LogItem(so);
  GrowthPackets::SendProdItemGrowthInfo(m_ItemID);
}

void ClickItemGrowInfoBtn::SetMaxGrowInfo(const GrowItemData&, const GrowItemData& maxInfo) {
  GameObject* popup = Subsystems::Get<IShop>().ShowUpgradeDetailPopup();
  // The shop supplies the popup, so a null ends the work before any label or operand is touched.
  if (!popup) {
    engine::Log::Warning("shop growth: no maximum-growth popup in the shop; nothing shown");
    return;
  }
  const SharedObject2& so = *SharedObject2::GetInstance();
  LogItem(so);
  scenelookup::SetLabel(*popup, "Label_ItemName", so.g_ShopDetailItemKName);
  detailui::SetSprite(scenelookup::Required(*popup, "Sprite (itembox_rare)"),
                      GetGradeIcon(so.g_ShopDetailItemGrade));
  detailui::SetSprite(scenelookup::Required(*popup, "SpriteGrade"),
                      GlobalFunc::GetGradeDetailIconByGrade(so.g_ShopDetailItemGrade));
  scenelookup::SetLabel(*popup, "Label_num", maxInfo.m_MaxGrowth);
  growthstats::WriteOperand(maxInfo);
  GlobalFunc::SetIcon(popup, so.g_ShopDetailItemID, "0");
  if (const growthstats::StatList list = growthstats::StatListOf(*popup)) {
    CCharacterStatusInfo::InitDetailInfo(*list.stat, *list.text);
    CCharacterStatusInfo::ShowDetailInfo(*list.stat, *list.text);
  }
}

// Only "2" and "3" reach the shared lookup. An empty or unknown grade therefore gets the normal
// frame here, whereas ClickGrowInfoBtn turns the empty frame into "noEquip".
std::string ClickItemGrowInfoBtn::GetGradeIcon(const std::string& grade) {
  return grade == "2" || grade == "3" ? GlobalFunc::GetGradeIconByGrade(grade) : "itembox_normal";
}
