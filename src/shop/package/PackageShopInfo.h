#pragma once
// The package shop on "UI Root (Package)": the packages of the last list answer as rows, the
// selected package's items as rows, the name label and the buy button. The first package is the
// selection after every full build.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "shop/package/PackageItemDetailList.h"
#include "shop/package/PackageItemListInfo.h"

class PackageShopInfo : public engine::Component {
 public:
  static constexpr const char* kObjectName = "UI Root (Package)";
  static constexpr const char* kRowTemplate = "2D/Prefebs/Shop_Packageblock_Real";
  static constexpr const char* kItemTemplate = "2D/Prefebs/Shop_Package_itemblock";
  static constexpr const char* kNameLabel =
      "Camera/Anchor/Panel_Package/Window Root_PackItem_List/Panel_PackItem_Bg/Label_PackItem_Name";

  engine::Weak<engine::GameObject> m_PackageItemListParent;
  engine::Weak<engine::GameObject> m_PackageItemDetailListParent;
  engine::Weak<engine::GameObject> m_ButtonPackageBuy;
  engine::Template m_PackageItemListObj;                  ///< loaded at start
  engine::Template m_PackageItemDetailListObj;            ///< loaded at start
  engine::Weak<engine::GameObject> m_PackageItemNameObj;  ///< found at start
  std::vector<PackageItemListInfo> m_PackageItemList;
  std::vector<PackageItemDetailList> m_PackageItemDetailList;

  /// The component on "UI Root (Package)", or null.
  static PackageShopInfo* Find();

  void Start() override;

  /// Empties both lists and destroys the rows of both grids.
  void InitList();
  /// Empties the item list and destroys the item grid's rows.
  void InitItemDetailList();
  void AddPackageItemListInfo(std::string prodId, std::string prodName, std::string currency,
                              std::string price, std::string salePrice, std::string salePer,
                              std::string reqLev, std::string itemGrade);
  void AddPackageITemDetailInfo(std::string itemId, std::string kName, std::string eName, std::string reqLev,
                                std::string itemGrade, std::string qty);
  /// Builds a row per package ("PackageItetm_" + index) and selects the first package.
  void CreateItemList();
  /// Builds a row per item of the selected package.
  void CreateItemDetailInfo();
  /// Shows the panel.
  void OnCamera();
  /// Lays both grids out again.
  void ResetItemListGrid();

 private:
  void LoadParts();
  void SelectFirstPackage();
};
