#pragma once
// The fishing scene's auto-bait shop on "Item_AutoBite_Shop": the bait products of the last list
// answer as blocks, and the buy popup of the product clicked.
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "shop/scene/MyShopListInfo.h"

class CreateAutoBaitShop : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Item_AutoBite_Shop";

  engine::Weak<engine::GameObject> m_ShopCamera;
  engine::Weak<engine::GameObject> m_ShopGride;
  engine::Template m_AutoBaitRes;  ///< the product block, loaded at start
  std::vector<MyShopListInfo> m_AutoBaitList;

  /// The component on "Item_AutoBite_Shop", or null outside the fishing scene.
  static CreateAutoBaitShop* Find();

  void Start() override;

  void ClearAutoBaitList() { m_AutoBaitList.clear(); }
  void SetAutoBaitInfo(MyShopListInfo row) { m_AutoBaitList.push_back(std::move(row)); }
  /// Rebuilds the blocks from the list and shows the shop, an empty list included.
  void CreateAutoBait();
  /// Fills and shows the buy popup of the product clicked last.
  void ShowBuyPopUp();
};
