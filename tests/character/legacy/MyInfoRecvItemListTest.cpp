/*
 * Exercises the static item store, first while it is empty and then with records pushed straight
 * into its lists. Operations address a record by its position in a list, or by its sequence
 * through mHtMyItemList. The second test uses positions 0 and 1, so it relies on the lists being
 * empty when it starts.
 */
#include <gtest/gtest.h>

#include "character/CharacterFixture.h"
#include "character/legacy/MyInfoRecvItemList.h"

using chartest::CharacterTest;
using engine::GameObject;
using L = MyInfoRecvItemList;

TEST_F(CharacterTest, LegacyStoreStaysEmptyAndItsOperationsLeaveItAlone) {
  GameObject* panel = GameObject::Create("Slot");
  // An unknown sequence and positions in empty lists must be ignored without adding a record.
  EXPECT_FALSE(L::IsCanRepair("12"));
  L::ChangeGuisok(0);
  L::InputRefairMaxValue(3);
  L::InputDurablilty(*panel, 0);
  L::Init();
  EXPECT_TRUE(L::LMyInfoRecvItemList.empty());
  EXPECT_TRUE(L::m_MyInfoRecvSupplyItemList.empty());
  EXPECT_TRUE(L::m_MyCouponList.empty());
  EXPECT_EQ(L::hashIndex, 0);
}

TEST_F(CharacterTest, LegacyLabelAndPatchOperations) {
  CConvertKorean::KoreaHashTable["14"] = "unlimited";
  GameObject* panel = GameObject::Create("Slot");
  GameObject* dur = GameObject::Create("PanelDur");
  dur->SetParent(panel);
  for (const char* name : {"NowDur", "MaxDur", "DurSlash"}) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<engine::UILabel>();
    o->SetParent(dur);
  }
  // Hidden beforehand, so the active flag checked below can come only from the call.
  panel->SetActive(false);
  // The quantity "-1" means unlimited: both number labels are hidden and the slash label carries
  // the text of key "14".
  L::m_MyInfoRecvSupplyItemList.push_back({.m_ItemID = "B3010_2_Bait_1", .m_Qty = "-1"});
  L::InputSupplyItemCnt(*panel, 0);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(dur->Child("NowDur")->activeSelf());
  EXPECT_FALSE(dur->Child("MaxDur")->activeSelf());
  EXPECT_EQ(dur->Child("DurSlash")->GetComponent<engine::UILabel>()->text, "unlimited");

  L::LMyInfoRecvItemList.push_back(
      {.IssueSeq = "5", .durability = "3", .MaxDurability = "9", .Bind = "0", .BindType = "1"});
  L::LMyInfoRecvItemList.push_back({.IssueSeq = "6", .ItemID = "A1", .Bind = "0", .BindType = "2"});
  // Maps sequence "5" to position 0, whose durability of 3 out of 9 makes it repairable.
  L::mHtMyItemList["5"] = "0";
  EXPECT_TRUE(L::IsCanRepair("5"));
  // Position 0 has bind type "1" and stays as it is; position 1 has type "2" and becomes bound,
  // with its type turned to "1".
  L::ChangeGuisok(0);
  EXPECT_EQ(L::LMyInfoRecvItemList[0].BindType, "1");
  EXPECT_EQ(L::LMyInfoRecvItemList[0].Bind, "0");
  L::ChangeGuisok(1);
  EXPECT_EQ(L::LMyInfoRecvItemList[1].Bind, "1");
  EXPECT_EQ(L::LMyInfoRecvItemList[1].BindType, "1");
  EXPECT_EQ(L::LMyInfoRecvItemList[1].ItemID, "A1");
  // Changes the record at position 0, after which sequence "5" no longer counts as repairable.
  L::InputRefairMaxValue(0);
  EXPECT_FALSE(L::IsCanRepair("5"));
}
