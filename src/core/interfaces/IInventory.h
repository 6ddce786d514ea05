#pragma once
// What the lower layers may ask of the my-info screen, inventory and item details (subsystem 8).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

#include "core/records/InventorySlots.h"

namespace engine {
class GameObject;
}

class IInventory {
 public:
  static constexpr const char* kName = "IInventory";
  static constexpr int kSubsystem = 8;
  virtual ~IInventory() = default;

  /// Redraws the my-info screen's worn equipment and costume slots. Nothing when unavailable.
  virtual void SetMyItemEquip() = 0;
  /// Redraws the my-info screen's worn supply slots. Nothing when unavailable.
  virtual void SetMyItemSupply() = 0;
  /// Names the newly worn skill of `category` ("9" up, "10" down, "11" side) in the worn-skill
  /// holder. Nothing when unavailable.
  virtual void SetWornSkillName(const std::string& category, const std::string& itemID) = 0;
  /// The my-info screen's step after an item sale. Nothing when unavailable.
  virtual void SellMyItem() = 0;
  /// The my-info screen's step after an inventory-slot purchase. Nothing when unavailable.
  virtual void BuyInventory() = 0;
  /// The my-info screen's step after a repair. Nothing when unavailable.
  virtual void RepairOk() = 0;
  /// Shows the my-info tab strip with SharedObject2::m_MyRoomClickMenuIndex selected. Nothing when
  /// unavailable.
  virtual void ResetItemTap() = 0;
  /// Rebuilds the my-info item grid from the owned items. Nothing when unavailable.
  virtual void CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) = 0;
  /// Rebuilds the my-info supply grid from the owned supplies. Nothing when unavailable.
  virtual void CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) = 0;
  /// Rebuilds the my-info coupon grid. Nothing when unavailable.
  virtual void CreateCuponItem() = 0;
  /// Rebuilds the rows of the fishing-scene item popup on `panel` from the owned items. Nothing
  /// when unavailable.
  virtual void CreateIngameItemPenal(engine::GameObject& panel) = 0;
  /// The same from the owned supplies. Nothing when unavailable.
  virtual void CreateIngameSupplyPenal(engine::GameObject& panel) = 0;
  /// The my-info screen's selected category ("0" to "11"); "" when none, and when unavailable.
  virtual std::string SelectedCategory() = 0;
  /// Sets the my-info screen's selected category. Nothing when unavailable.
  virtual void SetSelectedCategory(const std::string& category) = 0;
  /// Whether the inspected item's wear button wears (true) or takes off. Nothing when unavailable.
  virtual void SetEquipNoEquip(bool fromGrid) = 0;
  /// Opens the my-info detail popup for a rod or float. Nothing when unavailable.
  virtual void ShowEquipDetail() = 0;
  /// Opens it for a top or pants. Nothing when unavailable.
  virtual void ShowCosDetail() = 0;
  /// Opens it for hair or an accessory. Nothing when unavailable.
  virtual void ShowSkillDetail() = 0;
  /// Opens it for a supply. Nothing when unavailable.
  virtual void ShowUseDetail() = 0;
  /// Lists the owned-item detail's stats in the popup `popup`. Nothing when unavailable.
  virtual void StatusDiaplay(engine::GameObject& popup) = 0;
  /// Whether the open my-info detail popup was opened from the owned grid (its wear button
  /// wears) rather than from a worn slot (it takes off); true when unavailable.
  virtual bool EquipNoEquip() = 0;
  /// Hides the my-info item detail popup. Nothing when unavailable.
  virtual void HideDetailPopup() = 0;
  /// Clears the worn accessory and redraws the fishing-scene item popup of `panel` unworn.
  /// Nothing when unavailable.
  virtual void IngameUnWearAcc(engine::GameObject& panel) = 0;
  /// Clears the worn ground bait and redraws the fishing-scene item popup of `panel` unworn.
  /// Nothing when unavailable.
  virtual void IngameUnWearGbait(engine::GameObject& panel) = 0;
  /// Blanks the ground-bait popup `panel` after its ground bait was taken off. Nothing when
  /// unavailable.
  virtual void GBaitUnWear(engine::GameObject& panel) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IInventory& StandIn();
};
