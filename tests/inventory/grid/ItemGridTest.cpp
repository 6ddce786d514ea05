/*
 * Fills the inventory lists and lets the panel build its grid, then checks the names, order,
 * labels, sprites and components of the blocks. The lists live in MyItemdataSetting, while the
 * slot counts and the next-slot offer are passed to the Create calls, and each such call replaces
 * the blocks of the one before. Removal is deferred, so a test runs Names, which steps the
 * runtime, before it looks at blocks. The block names matter because the grid is laid out by
 * sorting them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "character/lists/MyItemdataSetting.h"
#include "data/CConvertKorean.h"
#include "inventory/MyInfoFixture.h"
#include "inventory/grid/CPrefabInfo.h"
#include "inventory/popups/CMyInfoInveMenu.h"
#include "inventory/popups/CMyItemPanelSelect.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"

namespace {

using V = std::vector<std::string>;
using engine::GameObject;
constexpr const char* kGrid = "UI/Camera/Anchor/Panel_List/EquipPanel/UIGrid";
// Supply and coupon blocks keep the template's clone name behind their number, whereas item blocks
// are named by number and id, such as "100_a".
constexpr const char* kClone = "Myinfo_itemblock_equip(Clone)";

// An unworn rod on the quiet side of each rule: durability 10 needs no repair, level 1 is below
// the character's 10, and enchant, synthesis and growth are off. A case then changes just the
// field it is about.
MyItemData Item(const std::string& seq, const std::string& id, const std::string& worn = "N") {
  MyItemData d;
  d.m_IssueSeq = seq, d.m_ItemID = id, d.m_Parts = "0", d.m_CurEquiped = worn;
  d.m_CurDur = "10", d.m_MaxDur = "10", d.m_ReqLev = "1", d.m_ItemGrade = "0";
  d.m_EnchantLev = "0", d.m_GrowOrEnch = "E", d.m_Growth = "0", d.m_MaxGrowth = "0", d.m_Synth_lvl = "0";
  return d;
}

// Designated initializers must follow the order in which the members are declared, so fields
// cannot be listed in another order here.
MyItemSupplyData Supply(const std::string& id, const std::string& worn = "N") {
  return {.m_ItemID = id,
          .m_ItemParts = "1",
          .m_ItemQty = "5",
          .m_CanEquip = "Y",
          .m_CurEquiped = worn,
          .m_ReqLev = "3",
          .m_ItemGrade = "1"};
}

CurSlotInfo Slots(const char* occupied, const char* capacity) {
  return {.m_Occupied = occupied, .m_Capacity = capacity};
}

// The level is optional, and an empty text is not the same as none: Next("") still produces an
// offer, while a default NextSlotData produces nothing.
NextSlotData Next(engine::OptString slotLev, const char* currency = "0") {
  return {.m_Ctg = "0",
          .m_SlotLev = slotLev,
          .m_Capacity = "30",
          .m_Currency = currency,
          .m_Price = "500",
          .m_Desc = "More room"};
}

class ItemGrid : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    ASSERT_TRUE(Open());
    // Looked up after Open has succeeded; the tests write their lists through this pointer.
    setting = MyItemdataSetting::Find();
    // Part names sit at text ids 48 to 56, so part 4 reads id 52 and shows "part4".
    for (int i = 0; i <= 8; ++i)
      CConvertKorean::KoreaHashTable[std::to_string(48 + i)] = "part" + std::to_string(i);
    CConvertKorean::KoreaHashTable["14"] = "Unlimited";
    CConvertKorean::KoreaHashTable["23"] = "Coupon";
    // Row 0 has just a name and serves as the fallback for unknown ids. "blue" maps to row 1,
    // which also has a category and an icon.
    EquipInfo named;
    named.K_Name = "Row0 rod";
    EquipInfo other;
    other.K_Name = "Blue rod";
    other.Item_Category = "0";
    other.Item_Icon = "blue_icon";
    so().equipList = {named, other};
    so().HashTableEquip = {{"blue", "1"}};
    // The level that required levels are compared with: 12 is drawn red, 10 still white.
    CharacterInfoEx::Find()->lvl = "10";
  }
  static GameObject* Grid() { return At(kGrid); }
  /// The names in the grid's layout order, after the deferred removals have run.
  static V Names() {
    // Some tests call Names without using its result, because until this step the blocks of the
    // previous list may still be in the grid.
    engine::Runtime::Get().Step();
    V names;
    for (GameObject* c : Grid()->GetComponent<engine::UIGrid>()->GetChildList()) names.push_back(c->name());
    return names;
  }
  static GameObject* Block(const std::string& name) { return Grid()->FindChild(name); }
  static std::string Label(GameObject* block, const char* child) {
    auto* l = block->FindChild(child)->GetComponent<engine::UILabel>();
    return l->text;
  }
  static std::string SpriteOf(GameObject* block, const char* child) {
    return block->FindChild(child)->GetComponent<engine::UISprite>()->spriteName;
  }
  static bool ShownChild(GameObject* block, const char* child) {
    // Reads the child's own active flag, so a hidden parent does not affect the answer.
    return block->FindChild(child)->activeSelf();
  }

  MyItemdataSetting* setting = nullptr;
};

TEST_F(ItemGrid, BlocksAreNamedSoThatANameSortShowsItemsThenFreeSlotsThenTheOffer) {
  struct Case {
    const char* what;
    CurSlotInfo slots;
    NextSlotData next;
    V names;
  };
  // The number is 100 plus the index in the full list, so the worn item leaves a gap at 102 and
  // the others are not renumbered.
  const V items = {"100_a", "101_b", "103_d"};  // "c" at index 2 is worn
  auto with = [&](V tail) {
    V all = items;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // Free slots are capacity minus occupied, and each block carries that count in its name: 18 of
  // 20 gives two blocks called "yy2". Zero or a negative difference gives none. Digits sort before
  // "yy" and "yy" before "zzz", which puts the offer last. A count of "x" reads 0, so a capacity
  // of 2 leaves two free slots.
  const std::vector<Case> cases = {
      {"capacity above occupied", Slots("18", "20"), Next("2"), with({"yy2", "yy2", "zzz9"})},
      {"capacity equal to occupied", Slots("20", "20"), Next("2"), with({"zzz9"})},
      {"capacity below occupied", Slots("20", "18"), Next("2"), with({"zzz9"})},
      {"no slot object", CurSlotInfo{}, Next("2"), with({"zzz9"})},
      {"no next slot", Slots("19", "20"), NextSlotData{}, with({"yy1"})},
      {"an empty next slot level still offers", Slots("20", "20"), Next(""), with({"zzz9"})},
      {"counts that are no numbers", Slots("x", "2"), NextSlotData{}, with({"yy2", "yy2"})},
  };
  setting->m_MyItemList = {Item("1", "a"), Item("2", "b"), Item("3", "c", "Y"), Item("4", "d")};
  for (const Case& c : cases) {
    // The grid is not cleared between cases, so the exact list of names also proves that the
    // previous blocks are removed.
    Panel().CreateItemPenal(c.slots, c.next);
    EXPECT_EQ(Names(), c.names) << c.what;
  }

  // Counts and levels that are no numbers read 0, each text logged once however often it comes.
  {
    engine::LogCapture log;
    CharacterInfoEx::Find()->lvl = "lv9";
    // Built twice, with the character's level compared for several blocks, yet each bad text may
    // be logged just once.
    for (int i = 0; i < 2; ++i) Panel().CreateItemPenal(Slots("q7", "2"), {});
    EXPECT_EQ(Names(), (V{"100_a", "101_b", "103_d", "yy2", "yy2"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"q7\" is no whole number"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"lv9\" is no whole number"), 1);
  }

  // The second supply is worn and leaves a gap at 101; 2 of 3 slots taken leaves one free block.
  setting->m_MyItemSupplyList = {Supply("s0"), Supply("s1", "Y"), Supply("s2")};
  Panel().CreateSupplyItem(Slots("2", "3"), Next("1"));
  EXPECT_EQ(Names(), (V{std::string("100") + kClone, std::string("102") + kClone, "yy1", "zzz9"}));
}

TEST_F(ItemGrid, CouponsArePaddedToFiveAndNeverGetFreeSlotsOrAnOffer) {
  struct Case {
    int coupons;
    V tail;
  };
  // The padding fills up to five blocks, but here the number in the name is the count of coupons
  // held and not of free places: three coupons give two blocks called "yy3". With five or more
  // there is no padding, and seven are all shown.
  for (const Case& c :
       {Case{0, {"yy0", "yy0", "yy0", "yy0", "yy0"}}, Case{3, {"yy3", "yy3"}}, Case{5, {}}, Case{7, {}}}) {
    setting->m_MyItemCouponList.clear();
    V expected;
    for (int i = 0; i < c.coupons; ++i) {
      // Id, name and quantity come back below as the sprite, the description and the "DurSlash"
      // text.
      setting->m_MyItemCouponList.push_back(
          {"cp" + std::to_string(i), "Coupon " + std::to_string(i), "2", ""});
      expected.push_back(std::to_string(100 + i) + kClone);
    }
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    Panel().CreateCuponItem();
    EXPECT_EQ(Names(), expected) << c.coupons;
  }
  // Looks at the grid left by the last case, the one with seven coupons.
  GameObject* coupon = Block(std::string("100") + kClone);
  EXPECT_EQ(Label(coupon, "DurSlash"), "2");
  EXPECT_EQ(Label(coupon, "LabelDesc"), "Coupon 0");
  // The record above gives no such value; a coupon block shows level 1 and the normal grade.
  EXPECT_EQ(Label(coupon, "LabelLV"), "1");
  EXPECT_EQ(Label(coupon, "LabelParts"), "Coupon");
  EXPECT_EQ(SpriteOf(coupon, "SpriteGrade"), "grade_normal");
  EXPECT_FALSE(ShownChild(coupon, "NowDur"));
  EXPECT_TRUE(ShownChild(coupon, "ItemCoupon"));
  EXPECT_EQ(SpriteOf(coupon, "ItemCoupon"), "cp0");
  // A coupon block carries neither of the two components that the item blocks have.
  EXPECT_EQ(coupon->GetComponent<CMyItemPanelSelect>(), nullptr);
  EXPECT_EQ(coupon->GetComponent<CPrefabInfo>(), nullptr);
}

TEST_F(ItemGrid, ItemBlocksShowTheRecord) {
  struct Case {
    const char* what;
    // A plain function pointer, which a lambda converts to as long as it captures nothing.
    void (*edit)(MyItemData&);
    const char* child;
    const char* text;  // label text, or "shown"/"hidden"
  };
  // An unknown part such as 12 empties the item name as well as the part name, although the id
  // "blue" is in the table. An unknown id with a known part falls back to row 0 instead. Growth
  // shows only with "G", and once it reaches the maximum the max mark replaces the count.
  const Case cases[] = {
      {"durability 3 marks repair", [](MyItemData& d) { d.m_CurDur = "3"; }, "Icon_repair", "shown"},
      {"durability 4 does not", [](MyItemData& d) { d.m_CurDur = "4"; }, "Icon_repair", "hidden"},
      {"a durability that is no number reads 0", [](MyItemData& d) { d.m_CurDur = "lots"; }, "Icon_repair",
       "shown"},
      {"durabilities as sent", [](MyItemData& d) { d.m_CurDur = "7"; }, "NowDur", "7"},
      {"maximum as sent", [](MyItemData& d) { d.m_MaxDur = "70"; }, "MaxDur", "70"},
      {"level above the character's is red", [](MyItemData& d) { d.m_ReqLev = "12"; }, "LabelLV",
       "[FF0000]12[-]"},
      {"and so is its caption", [](MyItemData& d) { d.m_ReqLev = "12"; }, "LabelLVFix", "[FF0000]Lv.[-]"},
      {"the character's level is white", [](MyItemData& d) { d.m_ReqLev = "10"; }, "LabelLV",
       "[ffffff]10[-]"},
      {"part name", [](MyItemData& d) { d.m_Parts = "4"; }, "LabelParts", "part4"},
      {"unknown part: no part name", [](MyItemData& d) { d.m_Parts = "12"; }, "LabelParts", ""},
      {"unknown part: no name", [](MyItemData& d) { d.m_Parts = "12"; }, "LabelDesc", ""},
      {"name from the table", [](MyItemData&) {}, "LabelDesc", "Blue rod"},
      {"an id the table lacks reads row 0", [](MyItemData& d) { d.m_ItemID = "nope"; }, "LabelDesc",
       "Row0 rod"},
      {"enchanted", [](MyItemData& d) { d.m_EnchantLev = "5"; }, "Enchant", "+5"},
      {"not enchanted", [](MyItemData&) {}, "Enchant", "hidden"},
      {"synthesised", [](MyItemData& d) { d.m_Synth_lvl = "2"; }, "Sprite (Icon_Synth_Star)", "shown"},
      {"not synthesised", [](MyItemData&) {}, "Sprite (Icon_Synth_Star)", "hidden"},
      {"growing", [](MyItemData& d) { d.m_GrowOrEnch = "G", d.m_Growth = "3", d.m_MaxGrowth = "9"; },
       "Label_num", "3"},
      {"growing: no max mark",
       [](MyItemData& d) { d.m_GrowOrEnch = "G", d.m_Growth = "3", d.m_MaxGrowth = "9"; },
       "Sprite (icon_max)", "hidden"},
      {"fully grown", [](MyItemData& d) { d.m_GrowOrEnch = "G", d.m_Growth = "9", d.m_MaxGrowth = "9"; },
       "Sprite (icon_max)", "shown"},
      {"fully grown: no count",
       [](MyItemData& d) { d.m_GrowOrEnch = "G", d.m_Growth = "9", d.m_MaxGrowth = "9"; }, "Label_text",
       "hidden"},
      {"enchantable: no growth whatever it holds", [](MyItemData& d) { d.m_Growth = "3"; }, "Label_num",
       "hidden"},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so no edit carries over to the next.
    MyItemData d = Item("9", "blue");
    c.edit(d);
    setting->m_MyItemList = {d};
    Panel().CreateItemPenal({}, {});
    // Empty slot and offer arguments add no further blocks, so the single child read below must be
    // the item.
    ASSERT_EQ(Names().size(), 1u) << c.what;
    GameObject* block = Grid()->children().front();
    const std::string want = c.text;
    // "shown" and "hidden" are reserved words of the table: they test visibility, and any other
    // text is compared with the label.
    if (want == "shown" || want == "hidden") {
      EXPECT_EQ(ShownChild(block, c.child), want == "shown") << c.what;
    } else {
      EXPECT_EQ(Label(block, c.child), want) << c.what;
    }
  }
  MyItemData d = Item("9", "blue");
  d.m_Synth_lvl = "2";
  d.m_ItemGrade = "2";
  setting->m_MyItemList = {d};
  Panel().CreateItemPenal({}, {});
  Names();
  GameObject* block = Grid()->children().front();
  // The synthesis level is part of the sprite name, so level 2 selects "Icon_GlobalSynth2"; grade
  // 2 likewise selects the rare frame.
  EXPECT_EQ(SpriteOf(block, "Sprite (Icon_Synth_Star)"), "Icon_GlobalSynth2");
  EXPECT_EQ(SpriteOf(block, "Sprite (itembox_normal)"), "itembox_rare");
  EXPECT_TRUE(ShownChild(block, "ItemRod"));
  EXPECT_EQ(SpriteOf(block, "ItemRod"), "blue_icon");
  EXPECT_EQ(block->transform.localScale().x, 1);
}

TEST_F(ItemGrid, SupplyBlocksAndTheOffer) {
  MyItemSupplyData unlimited = Supply("line");
  // As in the detail popup, -1 stands for unlimited and is replaced by text id 14, here
  // "Unlimited".
  unlimited.m_ItemQty = "-1";
  setting->m_MyItemSupplyList = {unlimited, Supply("bait")};
  Panel().CreateSupplyItem({}, Next("1", "1"));
  Names();
  GameObject* first = Block(std::string("100") + kClone);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Label(first, "DurSlash"), "Unlimited");
  EXPECT_EQ(Label(Block(std::string("101") + kClone), "DurSlash"), "5");
  EXPECT_EQ(Label(first, "LabelLV"), "3");  // never coloured
  EXPECT_EQ(Label(first, "LabelParts"), "part1");
  EXPECT_FALSE(ShownChild(first, "NowDur"));
  EXPECT_FALSE(ShownChild(first, "Enchant"));
  EXPECT_EQ(SpriteOf(first, "SpriteGrade"), "grade_legend");

  // Just "0" selects the cash icon; any other value, even an unknown one like "7", falls to gold.
  for (const char* currency : {"0", "1", "7"}) {
    Panel().CreateSupplyItem({}, Next("1", currency));
    Names();
    // The offer keeps this name whatever the next slot level is.
    GameObject* plus = Block("zzz9");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(ShownChild(plus, "Sprite (icon_cash)"), std::string(currency) == "0") << currency;
    EXPECT_EQ(ShownChild(plus, "Sprite (icon_gold)"), std::string(currency) != "0") << currency;
    EXPECT_EQ(Label(plus, "LabelName"), "More room");
    EXPECT_EQ(Label(plus, "LavelPrice"), "500");
    EXPECT_NE(plus->GetComponent<CMyInfoInveMenu>(), nullptr);
    EXPECT_EQ(plus->GetComponent<CPrefabInfo>(), nullptr);
  }
}

TEST_F(ItemGrid, EachBlockCarriesItsRecord) {
  MyItemData d = Item("77", "blue");
  d.m_Parts = "4";
  d.m_EnchantLev = "3";
  setting->m_MyItemList = {d};
  // The free slot comes from the counts passed in and not from the list's length: 0 of 1 gives one
  // free block beside the item.
  Panel().CreateItemPenal(Slots("0", "1"), {});
  Names();
  auto* item = Block("100_blue")->GetComponent<CPrefabInfo>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->mSeq, "77");
  EXPECT_EQ(item->mID, "blue");
  EXPECT_EQ(item->mCategory, "4");
  EXPECT_EQ(item->EnchantLv, "3");
  // The type tells the two kinds of block apart: 1 for an item and 2 for a supply.
  EXPECT_EQ(item->m_ItemType, 1);
  EXPECT_NE(Block("100_blue")->GetComponent<CMyItemPanelSelect>(), nullptr);
  // Free slots have no record behind them and so no CPrefabInfo.
  EXPECT_EQ(Block("yy1")->GetComponent<CPrefabInfo>(), nullptr);

  setting->m_MyItemSupplyList = {Supply("line")};
  Panel().CreateSupplyItem({}, {});
  Names();
  auto* supply = Block(std::string("100") + kClone)->GetComponent<CPrefabInfo>();
  ASSERT_NE(supply, nullptr);
  EXPECT_EQ(supply->mID, "line");
  EXPECT_EQ(supply->mCategory, "1");
  // A supply has neither a sequence nor an enchant level, so these two fields stay empty.
  EXPECT_EQ(supply->mSeq, "");
  EXPECT_EQ(supply->EnchantLv, "");
  EXPECT_EQ(supply->m_ItemType, 2);
}

// Parts are matched as exact text and not as numbers, so "00" and "-1" have no name, and neither
// has "9", one past the last part. GetItemName depends on the category in the same way: with "" or
// "11" even a known id gives an empty name. Categories 0 and 4 both find "blue" in the equipment
// table.
TEST_F(ItemGrid, PartNamesAndItemNames) {
  for (int i = 0; i <= 8; ++i)
    EXPECT_EQ(cMyRoomPanel::GetItemPartsName(std::to_string(i)), "part" + std::to_string(i));
  for (const char* other : {"", "9", "00", "-1"})
    EXPECT_EQ(cMyRoomPanel::GetItemPartsName(other), "") << other;
  EXPECT_EQ(cMyRoomPanel::GetItemName("blue", "0"), "Blue rod");
  EXPECT_EQ(cMyRoomPanel::GetItemName("blue", "4"), "Blue rod");
  EXPECT_EQ(cMyRoomPanel::GetItemName("blue", ""), "");
  EXPECT_EQ(cMyRoomPanel::GetItemName("blue", "11"), "");
}

}  // namespace
