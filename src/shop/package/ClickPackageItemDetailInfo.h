#pragma once
// A content row of the package shop: asks for its item's stats for the package item info panel.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickPackageItemDetailInfo : public ButtonManager {
 public:
  std::string m_ItemID;

  void OnClick() override;
};
