#pragma once
// The lucky machine's screen controller on "LuckData": the prize grid of the shown pool, the
// draw buttons with their prices, the coupon count, the player panel and the won-item popup that
// each caught ball opens. The answers fill LuckItemInfoData and call these operations.
#include <string>

#include "platform/GameObject.h"
#include "shop/luck/LuckItemInfoData.h"

class LuckDataSetting : public engine::Component {
 public:
  using Ref = engine::Weak<engine::GameObject>;
  static constexpr const char* kBlockTemplate = "2D/Prefebs/Luck_ItemBlock";
  static constexpr const char* kTakePopup = "Camera/Anchor/popup_Enchant_success";  ///< below "Popup_NewItem"

  // Set in the screen layout.
  Ref m_LuckListParent;  ///< the grid of prize blocks, inside a scroll view
  Ref m_PanelBtn;        ///< the six draw buttons
  Ref m_PanelCoupon;
  Ref m_UserPanel;
  Ref m_LuckBall;  ///< the machine's stirring balls
  // Set when the screen is created.
  engine::Weak<LuckItemInfoData> m_ItemInfoData;
  Ref m_TakePupup;        ///< the won-item popup
  Ref m_TakePupupCamera;  ///< shows and hides the whole won-item popup

  /// The component on "LuckData"; null outside the lucky machine.
  static LuckDataSetting* Find();

  void Start() override;
  /// The first frame, once every start-up request of the screen is out: asks for the normal
  /// machine's wear pool, so the screen never waits for a tab.
  void Update() override;

  /// Rebuilds the prize grid from the shown pool, in list order.
  void SetLuckItemList();
  /// Shows the block's grade badge; grades other than "0" to "3" leave its sprite as it was.
  static void SetItemGrade(engine::GameObject& block, const std::string& grade);
  /// The coupon count of the machine of `currency` ("0" premium, else normal) and its icon.
  void SetCoupon(const std::string& currency);
  void SetCouponImg(const std::string& currency);
  /// Shows the two draw buttons that fit the machine and its coupons and writes their prices.
  void SetLuckPrice(const std::string& cost, const std::string& currency);
  /// Hides the nine category icons of an item slot.
  static void InitActiveItemSlot(engine::GameObject& slot);
  /// Shows the category icon of `itemCtg` with sprite `itemImgName`; other categories show gold.
  static void SetActiveItemCtg(engine::GameObject& slot, const std::string& itemCtg,
                               const std::string& itemImgName);
  /// The player's level, id, gold, cash and the share of the level completed.
  void SetUserInfoData();
  /// Appends the won items, supplies and gold, in that order, to the reveal sequence.
  void CombineTakeList();
  /// Shows the next won prize, or with `descendTakenItemIndex` the last one shown again. Past the
  /// last prize the index starts again at 0 and nothing is shown.
  void SetTakeItemPupup(bool descendTakenItemIndex);

 private:
  bool m_PoolAsked = false;
};
