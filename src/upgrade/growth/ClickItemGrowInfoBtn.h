#pragma once
// The shop's maximum-growth button "Button_maxupgrade" (product detail popup and single-item
// panel): a click asks for the shown item's growth, and the answer opens the shop's
// maximum-growth popup with the highest level and its stats.
#include <string>

#include "core/ui/ButtonManager.h"
#include "upgrade/growth/GrowItemRecords.h"

class ClickItemGrowInfoBtn : public ButtonManager {
 public:
  // Set by the shop when it shows the button.
  std::string m_ItemID;
  std::string m_ItemKorName;  ///< the item's display name
  std::string m_ItemGrade;    ///< grade code "0" to "3"

  /// Keeps the item as the one asked about and asks for its growth.
  void OnClick() override;
  /// Opens the shop's maximum-growth popup from `maxInfo`; `baseInfo` is not shown.
  void SetMaxGrowInfo(const GrowItemData& baseInfo, const GrowItemData& maxInfo);

  /// The popup's grade frame: "itembox_rare" and "itembox_unique" for "2" and "3", else
  /// "itembox_normal" (grade "1" too).
  static std::string GetGradeIcon(const std::string& grade);
};
