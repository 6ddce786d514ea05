// The my-info screen's sale, slot purchase and repair answers, one row per answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/answers/MyItemAnswers.h"
#include "support/AnswerRows.h"

using answerrows::Row;

namespace {

// Rows name an answer by its res_id. Bind connects the handlers for these answers, so it has to
// run before the first row does.
class MyItemAnswers : public answerrows::AnswerRows {
 protected:
  void SetUp() override {
    AnswerRows::SetUp();
    myitemanswers::Bind();
  }
};

}  // namespace

// One res_id can lead to different requests, depending on the objects and shared fields a row sets
// up. A slot purchase with MyInfoManager up and menu index 1 hides the buy popup and asks for the
// main info and the item list; with index 9 and no MyInfoManager just the main info is asked for,
// while the same confirmation popup appears.
TEST_F(MyItemAnswers, ItemRows) {
  using answerrows::kMyInfoPopup;
  // A sale resets SelectItemSeq to -1 whether or not the screen is there: the row without
  // MyInfoManager expects no calls, yet 41 is still replaced. For repairs in the fishing scene,
  // g_IsNibbleFising decides between showing Panelrepaor2 and closing PanelpopupEq with a
  // ShowRepairPopup call.
  const std::vector<Row> rows = {
      {.what = "sold from the supply tab",
       .reply = R"({"res_id":"myitem_sell_ok"})",
       .shownBefore = {"MyInfoManager", kMyInfoPopup + "Panel_popupSell1"},
       .hiddenBefore = {kMyInfoPopup + "Panel_popupSell2"},
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 3, so.SelectItemSeq = "41"; },
       .shown = {kMyInfoPopup + "Panel_popupSell2"},
       .hidden = {kMyInfoPopup + "Panel_popupSell1"},
       .calls = {"SellMyItem", "SendMyItemSupplyInfo Y", "SendMyEquipInfo 18", "SendMainInfo 18"},
       .after = [](SharedObject2& so) { EXPECT_EQ(so.SelectItemSeq, "-1"); }},
      {.what = "a supply sold from the coupon tab",
       .reply = R"({"res_id":"myitem_sell_supply_ok"})",
       .shownBefore = {"MyInfoManager", kMyInfoPopup + "Panel_popupSell1"},
       .hiddenBefore = {kMyInfoPopup + "Panel_popupSell2"},
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 4; },
       .shown = {kMyInfoPopup + "Panel_popupSell2"},
       .calls = {"SellMyItem", "SendCouponList all", "SendMyEquipInfo 18", "SendMainInfo 18"}},
      {.what = "a sale answer without the my-info screen ends at the missing screen",
       .reply = R"({"res_id":"myitem_sell_ok"})",
       .before = [](SharedObject2& so) { so.SelectItemSeq = "41"; },
       .calls = {},
       .after = [](SharedObject2& so) { EXPECT_EQ(so.SelectItemSeq, "-1"); }},
      {.what = "an inventory slot bought on the my-info screen",
       .reply = R"({"res_id":"myitem_slot_purchase_ok"})",
       .shownBefore = {"MyInfoManager", kMyInfoPopup + "Panel_popupBuy1"},
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 1; },
       .shown = {"Popup_NoInven/Camera/Anchor/Panel_popup_noinven2"},
       .hidden = {kMyInfoPopup + "Panel_popupBuy1"},
       .calls = {"BuyInventory", "SendMainInfo 0", "SendMyItemInfo 2 Y "}},
      {.what = "an inventory slot bought elsewhere",
       .reply = R"({"res_id":"myitem_slot_purchase_ok"})",
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 9; },
       .shown = {"Popup_NoInven/Camera/Anchor/Panel_popup_noinven2"},
       .calls = {"SendMainInfo 0"}},
      {.what = "repaired on the my-info screen",
       .reply = R"({"res_id":"myitem_repair_ok"})",
       .shownBefore = {"MyInfoManager", kMyInfoPopup + "PanelAllRepair1",
                       "Panel_Autofishing_Ingame2/Panel_TopText"},
       .hiddenBefore = {kMyInfoPopup + "PanelAllrepaor2"},
       .before =
           [](SharedObject2& so) {
             // This number comes back in the expected call SendMyItemDetailInfo 77 19, which shows
             // that the detail request is made for the selected item.
             so.SelectItemSeq = "77";
             // The auto fishing fields start at values other than their cleared ones, so the
             // checks in after prove that the repair answer resets them. Panel_TopText has to
             // disappear along with them.
             so.currentAuto = so.waitAutoFishingPopup = true;
             so.AutoPopupCount = 3;
           },
       .shown = {kMyInfoPopup + "PanelAllrepaor2"},
       .hidden = {kMyInfoPopup + "PanelAllRepair1", "Panel_Autofishing_Ingame2/Panel_TopText"},
       .calls = {"SendMainInfo 18", "SendMyItemInfo 0 Y ", "SendMyEquipInfo 18",
                 "SendMyItemDetailInfo 77 19 ", "RepairOk"},
       .after =
           [](SharedObject2& so) {
             EXPECT_FALSE(so.currentAuto);
             EXPECT_FALSE(so.waitAutoFishingPopup);
             EXPECT_EQ(so.AutoPopupCount, 0);
           }},
      {.what = "repaired in the fishing scene during nibble fishing",
       .reply = R"({"res_id":"myitem_repair_ok"})",
       .hiddenBefore = {"Ingame_Popup/Camera/Anchor/Panel/Panelrepaor2"},
       .before = [](SharedObject2& so) { so.SendScene = eScene::SCENE_IN_GAME, so.g_IsNibbleFising = true; },
       .shown = {"Ingame_Popup/Camera/Anchor/Panel/Panelrepaor2"},
       .calls = {"SendMainInfo 17", "SendMyEquipInfo 27", "SendStatInfo"}},
      {.what = "repaired in the fishing scene",
       .reply = R"({"res_id":"myitem_repair_ok"})",
       .shownBefore = {"Ingame", "UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq"},
       .before = [](SharedObject2& so) { so.SendScene = eScene::SCENE_IN_GAME; },
       .hidden = {"UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq"},
       .calls = {"ShowRepairPopup", "SendMainInfo 17", "SendMyEquipInfo 27", "SendStatInfo"}},
      {.what = "repaired with neither screen up", .reply = R"({"res_id":"myitem_repair_ok"})", .calls = {}},
  };
  // Rows rely on starting from fresh shared state. The row after nibble fishing does not clear
  // g_IsNibbleFising, and the last row does not reset SendScene, so leftovers from an earlier row
  // would send them down the wrong branch.
  for (const Row& row : rows) Run(row);
}
