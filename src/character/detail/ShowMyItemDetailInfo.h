#pragma once
// On the shop's "MyShopManager": the detail popup of one of the player's worn items, filled
// from the last item or supply detail. The slot operations are for the layout to bind.
#include <string>

#include "platform/GameObject.h"

class ShowMyItemDetailInfo : public engine::Component {
 public:
  engine::Weak<engine::GameObject> m_ItemLevPenal;
  engine::Weak<engine::GameObject> m_ItemNamePenal;
  engine::Weak<engine::GameObject> m_ItemGradePenal;
  engine::Weak<engine::GameObject> m_ItemNowDur;
  engine::Weak<engine::GameObject> m_ItemMaxDur;
  engine::Weak<engine::GameObject> m_ItemDurSlash;  ///< "/" for items, the quantity for supplies
  engine::Weak<engine::GameObject> m_ItemIconImg;   ///< holds the nine icon sprites
  engine::Weak<engine::GameObject> m_PanelPopupEq;

  /// Rod when the pressed category is "0", else hair.
  void ShowDetailSlot1();
  /// Line when "1", else upper.
  void ShowDetailSlot2();
  /// Always the float.
  void ShowDetailSlot3();
  /// Bait when "2", else pants.
  void ShowDetailSlot4();
  /// Ground bait when "3", else accessory.
  void ShowDetailSlot5();
  /// Hides the nine icon sprites.
  void InitPenal();
  /// "grade_normal", "grade_magic", "grade_rare", "grade_unique" for "0" to "3"; "" otherwise.
  static std::string GradeName(const std::string& Grade);

 private:
  enum class Table { Equip, Costume, Supply };
  void ShowItem(Table table, const std::string& key, const char* iconChild);
  void ShowEquipValues();
  void ShowSupplyValues(bool unlimitedAsText);
};
