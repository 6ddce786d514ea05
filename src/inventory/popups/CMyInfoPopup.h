#pragma once
// The my-info screen's small popups on "MyInfoPopup": the panels are set in the scene and only
// ever shown and hidden. The answers address four of them by name ("Panel_popupBuy1",
// "Panel_popupSell1", "Panel_popupSell2", "PanelAllrepaor2"), so the scene binds those.
#include "platform/GameObject.h"

class CMyInfoPopup : public engine::Component {
 public:
  static constexpr const char* kObjectName = "MyInfoPopup";
  using Ref = engine::Weak<engine::GameObject>;
  using Panel = Ref CMyInfoPopup::*;

  Ref BuyMenu;    ///< the inventory-extension offer
  Ref BuyOk;      ///< extension done
  Ref SellMenu;   ///< the sale confirmation
  Ref SellOk;     ///< sale done
  Ref SellFail;   ///< sale failed
  Ref AllRepair;  ///< repair of everything worn
  Ref AllRepairOk;
  Ref Repair;      ///< one item's repair confirmation, with "repair_cost/LabelNeedGold"
  Ref RepairOk;    ///< repair done
  Ref RefairFail;  ///< repair failed

  /// The component on "MyInfoPopup", or null while the my-info screen is not open.
  static CMyInfoPopup* Find();
  /// Shows or hides one panel of the open screen; nothing without the screen or the panel
  /// (logged once).
  static void ShowPanel(Panel panel, bool shown);

  /// Sale done: the confirmation gives way to the done panel.
  void ActiveSellOk();
};
