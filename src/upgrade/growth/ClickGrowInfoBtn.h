#pragma once
// The growth button "Button_upcloth" of an owned item's popup ("PanelpopupEq", in the fishing
// scene and on the my-info screen): a click asks for the item's growth, and the answer opens its
// growth popup with the level now, the experience bar and the stats now, at the next and at the
// highest level.
#include <string>

#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"
#include "upgrade/growth/GrowItemRecords.h"

class ClickGrowInfoBtn : public ButtonManager {
 public:
  /// The owned item's growth popup this button opens; set in the scene.
  engine::Weak<engine::GameObject> m_GrowDetailPopup;

  /// The growth button of the open scene's item popup: the fishing scene's when "Ingame" is
  /// there, else the my-info screen's; null (logged once) when the scene lacks it.
  static ClickGrowInfoBtn* InScene();

  /// Asks for the growth of the owned item whose popup is open (SharedObject2::SelectItemSeq).
  void OnClick() override;

  /// Opens the growth popup and fills it from the answer's three blocks; keeps the next and the
  /// highest level's blocks for the tabs.
  void SetGrowInfo(const CurGrowItemData& curData, const NextMaxGrowItemData& nextData,
                   const NextMaxGrowItemData& maxData);
  /// One block's shown stats into the stat rows `statObj` and the description area `textObj`.
  static void SetGrowItemStateInfo(const NextMaxGrowItemData& data, engine::GameObject& statObj,
                                   engine::GameObject& textObj);
  /// Draws `data` into the stat list of the lower panel ("Panel_UpgradeNext").
  void ShowNextPanelStats(const NextMaxGrowItemData& data);

  /// The popup's grade frame: "itembox_normal", "_legend", "_rare", "_unique" for "0" to "3",
  /// "noEquip" for anything else.
  static std::string GetGradeSpriteName(const std::string& grade);

 private:
  void SetExpBar(engine::GameObject& popup, const CurGrowItemData& curData,
                 const NextMaxGrowItemData& maxData);
  void SetItemName(engine::GameObject& popup, const std::string& itemId);
};
