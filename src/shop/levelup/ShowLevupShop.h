#pragma once
// The level-up shop's screens on "SceneManager": the overlay "Item_LevelUp_Shop" with one panel
// per product on offer, and the detail popup of the chosen product. It keeps no state; the
// answers leave theirs in LevUpShopDataInfo.
#include "platform/GameObject.h"

struct LevShopItemDetailData;
struct MyShopDetailInfo;

class ShowLevupShop : public engine::Component {
 public:
  static constexpr const char* kOverlay = "Item_LevelUp_Shop";
  static constexpr const char* kGrid = "Camera/Anchor - Center/Window Root/UIPanel (Clipped View)/UIGrid";
  static constexpr const char* kPopup = "PanelItemList/Panel_Package_popup2";
  static constexpr const char* kPanelTemplate = "2D/Prefebs/Shop_LevelUp_Shop";

  /// The component on "SceneManager"; null before the persistent scene is loaded.
  static ShowLevupShop* Find();

  /// A new scene ends what the level-up shop's answers were meant for.
  void OnLevelWasLoaded(int buildIndex) override;

  /// Opens the overlay and builds one panel per product of the list, in order.
  void ShowLevUpShop();
  /// Opens the detail popup with the values of the chosen product's items (the last one's stay).
  void ShowLevShopDetail();
  /// Hides the item pictures of a panel.
  static void InitItemIconPenal(engine::GameObject& penal);
  /// Walks the product's items over the popup's stat grid.
  static void InitDetailPopup(engine::GameObject& popup);
  /// Changes nothing: the stat rows come with the item-detail answer.
  static void SetDetailInfo(engine::GameObject& statusObj, const LevShopItemDetailData& info);
  /// The item-detail answer's stats in the detail popup's "STAT" and "TEXT" rows.
  static void ShowItemStats(const MyShopDetailInfo& info);
};
