#pragma once
// The shop scene's controller on "MyShopManager": the open tab, the rows of the last product and
// product-content answers, the opening requests, the loading cover it lifts, and the product list
// it builds one frame after an answer and shows a second later. The scene references are set in
// the scene file; the controller never assigns them.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIControls.h"
#include "shop/detail/ShownTotals.h"
#include "shop/scene/MyShopDetailInfo.h"
#include "shop/scene/MyShopListInfo.h"

class CMyShopManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "MyShopManager";

  /// The tab; a tab asks for the product list whose "shop_ctg" is its value.
  enum class MyRoomPanel { FishingEquip = 0, FishingUseItem = 1, Costume = 2, Skill = 3, Cupon = 4 };

  using Ref = engine::Weak<engine::GameObject>;

  MyRoomPanel eNowSelectPanel = MyRoomPanel::FishingEquip;
  std::vector<MyShopListInfo> LShopInfo;  ///< the last product-list answer, in answer order
  /// Product id to the index of its row in LShopInfo, as a decimal string.
  std::unordered_map<std::string, std::string> mHtProdID;
  std::vector<MyShopDetailInfo> LShopDetail;                     ///< the last product-content answer
  std::unordered_map<std::string, std::string> mHtDetailItemID;  ///< item id to LShopDetail index

  Ref m_ItemListPenal;  ///< the grid of the product blocks
  Ref mPanel;           ///< the list's scroll view
  Ref OscrollBar;
  Ref m_Circle;
  Ref m_ItemSlotRod, m_ItemSlotFloat, m_ItemSlotHair, m_ItemSlotUpper, m_ItemSlotPants, m_ItemSlotAcc,
      m_ItemSlotLine, m_ItemSlotBait, m_ItemSlotGbait;
  /// Shown while the equipment, supply, costume or skill slots are on show.
  Ref OEquip, OUse, OCos, OSkill;
  std::string m_SelectCtg;  ///< category of the worn slot pressed last

  bool wait = false;   ///< the list was cleared: build it on the next frame
  bool wait2 = false;  ///< the list was built: show it once a second has passed
  float waittime = 0;  ///< engine time of the build
  bool m_SceneLoadDone = false;
  float m_LoadingStaticTime = 0;
  float m_LoadingTime = 0;
  float m_WaitingTime = 0;  ///< counted by WaitShopItemListShow
  engine::Weak<engine::UIButton> statBtn;
  Ref statPanel;

  // The detail, buy and growth popups.
  Ref PackagePopup, BuyPopupOk, EquipPopup, PackageListInfo, PackageGrid, PackageDetail, PackageDetailGrid,
      m_ItemDetailSingleItem, m_ItemDetailPakageItem, m_SingleItemGrid, m_PackageItemParent,
      m_ShowUpgradeDetailPopup, m_GrowItem, m_NoGrowItem;
  bool m_IsSupply = false;
  std::string m_ItemKorName;
  /// The player's totals while a product's detail adds its stats to them.
  ShownTotals m_ShownTotals;

  /// The component on "MyShopManager", or null when the shop is not open.
  static CMyShopManager* Find();

  void Awake() override;
  void OnLevelWasLoaded(int buildIndex) override;
  void Start() override;
  void Update() override;

  /// Scrolls the status panel back to its start.
  void statBtnEvent();

  /// The row of LShopInfo that mHtProdID names for `prodId`; null when it names none.
  const MyShopListInfo* RowOf(const std::string& prodId) const;

  /// Empties the product rows and the product-content rows with their indexes.
  void AllClear();
  /// Removes the product blocks and hides the grid; the blocks are built on the next frame.
  void CreateItemPenal();
  /// Builds one block per row of LShopInfo under the hidden grid; the list shows a second later.
  void ResourceLoading();
  void ShowShopItemList();
  void WaitShopItemListShow();

  /// Shows the item block's "LabelParts" with the name of category `partsNum`; other codes keep
  /// the text.
  static void SetItemPartsName(engine::GameObject& obj, const engine::OptString& partsNum);
  /// Hides the category pictures of an item block (the package picture stays).
  static void ChildPicktureActiveFalse(engine::GameObject& tObj);
  /// Shows the picture of category `parts`, with `iconName` as its sprite unless empty.
  static void ActiveItemIcon(engine::GameObject& obj, const engine::OptString& parts,
                             const std::string& iconName);

  /// The product detail popup from row 0 of LShopDetail and the stats of `info`.
  void ShowShopItemDetail(const MyShopDetailInfo& info);
  /// The package detail popup, one row per item of LShopDetail.
  void ShowPackageDetailList();
  /// The single-item panel for the owned item of the slot pressed last.
  void MyEquipItemDetailInfo();
  /// The owned item's rows, grade and stat lines on the item block `obj` of the single-item panel.
  void SetSingleDetailInfo(engine::GameObject& obj);
  /// After a product's detail closes: the popup hidden, the list and its scroll bar back, the
  /// worn kit back on the character and the totals as the last stat answer gave them.
  void ReturnToList();
  /// The grade's name (numbered texts "45", "102", "46", "47"); "" for any other grade.
  static std::string GetGradeName(const std::string& grade);
  /// The grade's badge sprite ("grade_normal" .. "grade_unique"); "" for any other grade.
  static std::string GradeName(const std::string& Grade);

  /// Redraws rod, float, hair, upper, pants and accessory from the worn-item holders.
  void SetEquipPenal();
  /// Redraws line, bait and ground bait from the worn supplies.
  void SetSupplyItemPenal();
  /// The grade frame of grade "0".."3"; "noEquip" for anything else.
  static std::string GetGradeIcon(const std::string& grade);
  /// Shows the category picture of row `ListIndex` of LShopDetail on `shopitem`.
  void PackageIcon(Ref& shopitem, int ListIndex);
  /// Shows durability `dur` of `maxDur` under the object's "PanelDur".
  static void InputDurability(Ref& aObject, const std::string& dur, const std::string& maxDur);
  /// Shows a supply count (text "14" for "-1") under the object's "PanelDur".
  static void SupplyCntInfo(engine::GameObject* aObject, const std::string& supplyCnt);

  // Operations no screen of the client calls; the scenes may wire them.
  /// Shows the growth steps popup.
  void ShowItemGrowMaxInfo();
  /// The durability row of `aObject` at `maxDur` of `maxDur`, or the quantity of the free-view
  /// item when it is a supply.
  static void InputDur(engine::GameObject& aObject, const std::string& maxDur);
  /// Adds (`Plus`) or takes off the stats of row `index` of the costume table (categories "5"
  /// to "7") or the equipment table on the status panel.
  static void StatusPlusMinus(bool Plus, int index, const std::string& tCate);

  // Hooks no screen calls.
  void ActiveFalse() {}
  void EquipPanelInit() {}
  void SupplyItemPenalInit() {}
  void CosPanelInit() {}
  void SkillPanelInit() {}
  void SlotActiveProdID(Ref& obj, int index, const std::string& prodID) {
    (void)obj, (void)index, (void)prodID;
  }
};
