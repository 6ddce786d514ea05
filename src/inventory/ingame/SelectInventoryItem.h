#pragma once
// One of the fishing scene's item panels (rod, float, bait, ground bait, line, hair, upper, pants,
// accessory). A click stops auto fishing, fills the item popup with what is worn in the panel's
// slot (or its empty state), asks for the worn item's detail and for the owned items of the slot,
// and makes the panel the one the answers and the take-off redraws reach.
#include <string>

#include "character/stats/SStatusInfo.h"
#include "core/ui/ButtonManager.h"
#include "platform/Routine.h"

class SelectInventoryItem : public ButtonManager {
 public:
  /// The event kinds of the panel's button; nothing reads it.
  enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

  void Start() override;
  void OnClick() override;

  /// The owned equipment or costumes of the category on show that are not worn, one row each;
  /// the list is rebuilt whole.
  void CreateIngameItemPenal();
  /// The same for the owned supplies; the list's scroll view then goes back to its start.
  void CreateIngameSupplyPenal();
  /// At the end of the frame, after the old rows are gone: resets the scroll view holding
  /// `grid` and hides `panelPopupAuto`. Ends quietly when the grid went first.
  engine::Routine ResetScrollPosition(engine::Weak<engine::GameObject> grid);

  /// Empties and hides the owned-item list before it is asked for again.
  void EquipItemCount(const std::string& ctg);
  /// The popup's empty state: item name, level, grade mark, icons, counts, stat rows and text hidden.
  void InitPeanl();
  /// Redraws the popup after the accessory was taken off.
  void IngameUnWearAcc();
  /// Redraws the popup after the ground bait was taken off.
  void IngameUnWearGbait();
  /// The ground-bait popup's reset after a take-off: the empty state without the take-off button.
  void GBaitUnWear();
  /// The grade's sprite ("icon_normal" ...); "itembox_empty" for a value that is no grade.
  static std::string GetItemGrade(const std::string& grade);

  Trigger trigger = Trigger::OnClick;
  engine::Weak<engine::GameObject> Popup;  ///< the popup's item block
  engine::Weak<engine::GameObject> now;
  engine::Weak<engine::GameObject> slash;
  engine::Weak<engine::GameObject> max;
  engine::Weak<engine::GameObject> State;  ///< the stat rows
  engine::Weak<engine::GameObject> Text;   ///< the item's description
  engine::Weak<engine::GameObject> Grid;   ///< the owned-item list
  SStatusInfo Operand;                     ///< the bonuses of the item on show
  bool reset = false;
  bool reset2 = false;
  std::string m_ItemCtg = "-1";
  std::string m_ItemGrade;
  engine::Weak<engine::GameObject> panelPopupAuto;  ///< may be unset
};
