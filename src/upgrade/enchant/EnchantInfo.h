#pragma once
// The enchant popups' component ("popup_Enchant_Item" for items, "popup_Enchant" for skills):
// the icon holders before and after, the levels, the price, the progress bar and the two stat
// lists of the last cost answer.
#include <string>
#include <vector>

#include "platform/GameObject.h"

class EnchantInfo : public engine::Component {
 public:
  // Set in the scene.
  engine::Weak<engine::GameObject> ItemIcon;      ///< the item's picture before the enchant
  engine::Weak<engine::GameObject> ItemIconNext;  ///< the same after it
  engine::Weak<engine::GameObject> BeforeLv;      ///< "+" and the level now
  engine::Weak<engine::GameObject> AfterLv;       ///< "+" and the level after a success
  engine::Weak<engine::GameObject> GoldImg;       ///< not changed by code
  engine::Weak<engine::GameObject> GoldNum;
  engine::Weak<engine::GameObject> CashImg;  ///< the coupon icon; not changed by code
  engine::Weak<engine::GameObject> CashNum;  ///< the coupon price
  engine::Weak<engine::GameObject> EnchantBar;
  std::vector<std::string> m_CurStateList;   ///< the seven stat values now, in stat order
  std::vector<std::string> m_NextStateList;  ///< the seven after a success

  /// The item popup's component; null (logged once) outside the my-info screen.
  static EnchantInfo* ItemPopup();
  /// The skill popup's component; null (logged once) outside the my-info screen.
  static EnchantInfo* SkillPopup();

  /// Names, coupon count and the stat rows of both grids.
  void SetItemState();
  /// Hides every row of both stat grids.
  void InitItemState();
  /// Fills "popup_Enchant_Progress" for the item enchant.
  void SetEnchantPopup();
  /// Fills "popup_Enchant_Progress" for the skill enchant.
  void SetSkillEnchantPopup();
};
