/*
 * Pins down the requests that CharacterPackets builds, character for character, and what each
 * builder does to the shared object besides sending. One table runs the builders and compares the
 * text sent and the SendScene left behind. Further tests cover the calls that must send nothing
 * and the same builders reached through ICharacterRequests. What is sent collects in the shared
 * object's packet list, so it has to be emptied between cases that look at one request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/CharacterFixture.h"
#include "character/requests/CharacterPackets.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/Subsystems.h"

using chartest::CharacterTest;
using P = CharacterPackets;

namespace {

// No case in the table passes this value, so a SendScene that was kept cannot be mistaken for one
// that was set.
constexpr eScene kBefore = eScene::SCENE_AQUA_BUY;  // what an earlier "sets" builder left

// The call is stored as a function and made only inside the loop, after the list and SendScene
// have been reset for its case.
struct Case {
  const char* name;
  std::function<void()> send;
  const char* text;  // exactly as sent
  eScene sendSceneAfter;
};

}  // namespace

TEST_F(CharacterTest, EachBuilderSendsItsMembersInOrderAndSetsOrKeepsTheScreen) {
  using S = eScene;
  // The texts are compared as strings, so the order of members counts: stat_info puts char_id
  // before req_id, while the other requests put it after. An optional value that is empty is left
  // out altogether: the inventory request with "" has no ctg member. SendNoEquipInfo and
  // SendUnEquipInfo share the req_id myitem_unequip, but only the latter adds confirm_bind.
  const std::vector<Case> cases = {
      {"main info", [] { P::SendMainInfo(S::SCENE_MAIL_BOX); },
       R"({"category":"Fnd","req_id":"basic_info","char_id":"c1"})", S::SCENE_MAIL_BOX},
      {"stat info", [] { P::SendStatInfo(); }, R"({"category":"Fnd","char_id":"c1","req_id":"stat_info"})",
       kBefore},
      {"skill info", [] { P::SendSkillInfo(); }, R"({"category":"Fnd","req_id":"skill_info","char_id":"c1"})",
       kBefore},
      {"equip", [] { P::SendMyEquipInfo(S::SCENE_CASTING_OK); },
       R"({"category":"Fnd","req_id":"equip_info","char_id":"c1"})", S::SCENE_CASTING_OK},
      {"supply", [] { P::SendMyEquipSupplyInfo(S::SCENE_CASTING_START); },
       R"({"category":"Fnd","req_id":"supply_info","char_id":"c1"})", S::SCENE_CASTING_START},
      {"item list", [] { P::SendMyItemInfo("3", "Y", "hairAcc"); },
       R"({"category":"Fnd","req_id":"myitem_list","char_id":"c1","all_yn":"Y","ctg":"3"})", kBefore},
      {"supply list", [] { P::SendMyItemSupplyInfo("Y"); },
       R"({"category":"Fnd","req_id":"myitem_supply_list","char_id":"c1","all_yn":"Y"})", kBefore},
      {"coupons", [] { P::SendCouponList("all"); },
       R"({"category":"Fnd","req_id":"myitem_coupon_list","char_id":"c1","coupon_id":"all"})", kBefore},
      {"inventory with ctg", [] { P::SendInventoryInfo(S::SCENE_LUCK, "1"); },
       R"({"category":"Fnd","req_id":"inventory_info","char_id":"c1","ctg":"1"})", S::SCENE_LUCK},
      {"inventory without ctg", [] { P::SendInventoryInfo(S::SCENE_IN_GAME, ""); },
       R"({"category":"Fnd","req_id":"inventory_info","char_id":"c1"})", S::SCENE_IN_GAME},
      {"slot purchase", [] { P::SendPurchaseInventorySlot("2"); },
       R"({"category":"Fnd","req_id":"myitem_slot_purchase","char_id":"c1","ctg":"2"})", kBefore},
      {"item detail", [] { P::SendMyItemDetailInfo("77", S::SCENE_MYITEM_INFO, "slot"); },
       R"({"category":"Fnd","req_id":"myitem_info","char_id":"c1","issue_seq":"77"})", S::SCENE_MYITEM_INFO},
      {"supply detail", [] { P::SendMySupplyItemDetailInfo("B3010_2_Bait_1", S::SCENE_IN_GAME); },
       R"({"category":"Fnd","req_id":"myitem_supply_info","char_id":"c1","item_id":"B3010_2_Bait_1"})",
       S::SCENE_IN_GAME},
      {"equip item", [] { P::SendEquipInfo("77", S::SCENE_SHOP_INFO); },
       R"({"category":"Fnd","req_id":"myitem_equip","char_id":"c1","issue_seq":"77","confirm_bind":"Y"})",
       S::SCENE_SHOP_INFO},
      {"unequip item", [] { P::SendUnEquipInfo("77", S::SCENE_MY_ROOM_INFO); },
       R"({"category":"Fnd","req_id":"myitem_unequip","char_id":"c1","issue_seq":"77","confirm_bind":"Y"})",
       S::SCENE_MY_ROOM_INFO},
      {"no equip", [] { P::SendNoEquipInfo("77"); },
       R"({"category":"Fnd","req_id":"myitem_unequip","char_id":"c1","issue_seq":"77"})", kBefore},
      {"equip supply", [] { P::SendSupplyEquipInfo("B3010_2_Bait_1", S::SCENE_MY_ROOM_INFO); },
       R"({"category":"Fnd","req_id":"myitem_equip_supply","char_id":"c1","item_id":"B3010_2_Bait_1"})",
       S::SCENE_MY_ROOM_INFO},
      {"tutorial supply off", [] { P::SendSupplyUnEquipInfo("A0001_3_Gbait_5", S::SCENE_TUTORIAL); },
       R"({"category":"Fnd","req_id":"myitem_unequip_supply","char_id":"c1","item_id":"A0001_3_Gbait_5"})",
       S::SCENE_TUTORIAL},
      {"sell", [] { P::SendSellMyItem("77"); },
       R"({"category":"Fnd","req_id":"myitem_sell","char_id":"c1","issue_seq":"77"})", kBefore},
      {"sell supply", [] { P::SendSupplyItemSell("B3010_2_Bait_1"); },
       R"({"category":"Fnd","req_id":"myitem_sell_supply","char_id":"c1","item_id":"B3010_2_Bait_1"})",
       kBefore},
      {"repair", [] { P::SendMyItemRepairInfo("equiped", S::SCENE_INGAME_REPAIR); },
       R"({"category":"Fnd","req_id":"myitem_repair","char_id":"c1","issue_seq":"equiped"})",
       S::SCENE_INGAME_REPAIR},
      {"repair cost", [] { P::SendAllRepairItem(); },
       R"({"category":"Fnd","req_id":"myitem_repair_all_equpied_cost","char_id":"c1"})", kBefore},
  };
  SharedObject2* so = SharedObject2::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the one expected text and front() below both belong to the
    // builder just called.
    so->m_SendPacketList.clear();
    // Put back each time, because a builder that sets the screen would otherwise leave its value
    // for the next case to find.
    so->SendScene = kBefore;
    c.send();
    // Comparing with a list of one also catches a builder that sends twice. ASSERT ends the test
    // here on a mismatch, so front() is not called on an empty list.
    ASSERT_EQ(Sent(), std::vector<std::string>{c.text});
    EXPECT_TRUE(so->m_SendPacketList.front().m_IsPackSend);
    EXPECT_EQ(so->SendScene, c.sendSceneAfter);
  }
  // These arguments are not part of any request text. The item list and item detail builders store
  // them on the shared object, and the cases run after them leave them in place.
  EXPECT_EQ(so->m_HairAcc, "hairAcc");
  EXPECT_EQ(so->SelectItemSlot, "slot");
}

TEST_F(CharacterTest, GuardsSendNothingAndChangeNothing) {
  SharedObject2* so = SharedObject2::GetInstance();
  // The popup's text is looked up in this table, so a known entry lets the test recognise the
  // message.
  CConvertKorean::KoreaHashTable["138"] = "tutorial supply";
  const auto* popupText = engine::GameObject::Find("Popup_Basic")->Child("Camera/Anchor/popup_a-1/text");
  so->SendScene = kBefore;
  // Values that no call below passes, so that any write by a guarded builder would show.
  so->SelectItemSlot = "before";

  // An empty id is turned away before anything is stored: the "slot" passed here must not replace
  // "before".
  P::SendMyItemDetailInfo("", eScene::SCENE_MYITEM_INFO, "slot");
  P::SendMySupplyItemDetailInfo("", eScene::SCENE_IN_GAME);
  // This call sends nothing, unlike SendAllRepairItem() in the table above, which asks for the
  // cost.
  P::SendAllRepair();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(so->SelectItemSlot, "before");

  // These three ids are refused for equipping only. The table above sends A0001_3_Gbait_5 through
  // SendSupplyUnEquipInfo() and expects it to go out.
  for (const char* tutorialSupply : {"B0001_2_bait_1", "B0002_2_bait_1", "A0001_3_Gbait_5"}) {
    SCOPED_TRACE(tutorialSupply);
    P::SendSupplyEquipInfo(tutorialSupply, eScene::SCENE_MY_ROOM_INFO);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(so->SendScene, kBefore);
  }
  EXPECT_TRUE(engine::GameObject::Find("Popup_Basic/Camera"));
  EXPECT_EQ(popupText->GetComponent<engine::UILabel>()->text, "tutorial supply");

  so->g_ItemTutorial = true;  // during the item tutorial they go out
  P::SendSupplyEquipInfo("B0002_2_bait_1", eScene::SCENE_TUTORIAL);
  // Nothing had been sent up to here, so a count of one is this request alone, and SendScene now
  // moves away from kBefore as well.
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(so->SendScene, eScene::SCENE_TUTORIAL);
}

TEST_F(CharacterTest, TheLowerLayersReachTheBuildersThroughTheInterface) {
  // Checked with ASSERT, since the calls below need an installed implementation.
  ASSERT_TRUE(Subsystems::IsInstalled<ICharacterRequests>());
  Subsystems::Get<ICharacterRequests>().SendInventoryInfo(eScene::SCENE_LUCK, "2");
  Subsystems::Get<ICharacterRequests>().SendMainInfo(eScene::SCENE_MAIL_BOX);
  // Both requests are still in the list, in the order of the calls, with the same texts as when
  // the builders are called directly.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        R"({"category":"Fnd","req_id":"inventory_info","char_id":"c1","ctg":"2"})",
                        R"({"category":"Fnd","req_id":"basic_info","char_id":"c1"})"}));
}
