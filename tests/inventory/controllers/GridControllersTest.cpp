/*
 * Runs the my-info screen's fishing, costume, skill and supply controllers and checks what they
 * leave behind: grid blocks, worn-item holders, owned-item lists and queued requests. Input is
 * written straight into static holders such as LMyInfoRecvItemList, a controller method is called,
 * and the grid's children are read back by name. Tests that use a controller call Open first,
 * because the controllers are components of the scene's MyInfoManager. The checks of the block
 * templates and of the grade box need no open screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "character/worn/skillSelectInfo.h"
#include "core/records/SkillDataInfo.h"
#include "core/records/SkillEnchantPrice.h"
#include "data/tables/SkillTable.h"
#include "inventory/MyInfoFixture.h"
#include "inventory/controllers/cCostumeEquip.h"
#include "inventory/controllers/cFishingEquip.h"
#include "inventory/controllers/cSkillEquip.h"
#include "inventory/controllers/cUseEquip.h"
#include "inventory/grid/CPrefabInfo.h"
#include "inventory/popups/CMyInfoInveMenu.h"
#include "inventory/popups/CMyItemPanelSelect.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"

namespace {

using engine::GameObject;
using L = MyInfoRecvItemList;
using V = std::vector<std::string>;

const std::string kLists = "UI/Camera/Anchor/Panel_List/";

// Valid only once Open has succeeded, because the manager and its components come with that scene.
// This is why the tests that use it begin with ASSERT_TRUE(Open()).
template <class T>
T& Controller() {
  return *GameObject::Find("MyInfoManager")->GetComponent<T>();
}

// The parts code decides which tab an item belongs to, and worn is "Y" or "N". The fixed values
// are read back from the blocks later: durability 8 of 10, required level 5 and enchant level 2.
MyInfoRecvItemInfo Item(const std::string& seq, const std::string& id, const std::string& parts,
                        const std::string& worn = "N") {
  return {.IssueSeq = seq,
          .ItemID = id,
          .m_Parts = parts,
          .IsEquip = worn,
          .CanEquip = "Y",
          .durability = "8",
          .MaxDurability = "10",
          .Gender = "1",
          .RequireLV = "5",
          .ItemGrade = "0",
          .EnchantLV = "2",
          .Bind = "0",
          .BindType = "0"};
}

class GridControllers : public invtest::MyInfoTest {
 protected:
  // Keeps the order of the children, so comparing the result checks the order of the blocks as
  // well as their names.
  static V Names(const std::string& grid) {
    V names;
    for (GameObject* c : At(grid)->children()) names.push_back(c->name());
    return names;
  }
  static bool ChildShown(GameObject& block, const char* child) { return block.Child(child)->activeSelf(); }
  static std::string ChildText(GameObject& block, const char* child) {
    return block.Child(child)->GetComponent<engine::UILabel>()->text;
  }
  static std::string ChildSprite(GameObject& block, const char* child) {
    return block.Child(child)->GetComponent<engine::UISprite>()->spriteName;
  }
  // "req_id scene [ctg]" of each request sent since the list was last cleared.
  static V Requests() {
    // A request without a scene gets "-" in its place, and the ctg part is added when the packet
    // text holds one. Examples are "basic_info 18" and "myitem_list - ctg 0".
    V out;
    for (const PacketData& p : so().m_SendPacketList) {
      std::string line = p.m_ReqID + " " + (p.m_Scene ? std::to_string(static_cast<int>(*p.m_Scene)) : "-");
      // The searched key with its quotes and colon is 7 characters long, so the value starts at +
      // 7 and runs to the next quote. With the key at 10 and the value 2, the value is at 17 and
      // the closing quote at 18, which gives a length of 18 - 10 - 7 = 1.
      if (auto at = p.m_PackData.find("\"ctg\":\""); at != std::string::npos)
        line += " ctg " + p.m_PackData.substr(at + 7, p.m_PackData.find('"', at + 7) - at - 7);
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(GridControllers, CreationResetsEachTabsHolderAndKeepsWhatItDoesNotOwn) {
  // The holders are static, so they can be filled before the scene exists. Opening it creates the
  // controllers, and a field that differs afterwards was changed by that. For each holder one
  // field must be cleared and another must survive, as with mTempSeq and mRodID.
  equipSelectInfo::mRodID = "rod", equipSelectInfo::mTempSeq = "t1";
  cosSelectInfo::mHairName = "hair", cosSelectInfo::HairEnchantLv = "4";
  skillSelectInfo::mUpSkillName = "up", skillSelectInfo::UpEnchantLv = "3";
  useSelectInfo::mLineName = "line", useSelectInfo::mTempEquipName = "kept";
  ASSERT_TRUE(Open());
  EXPECT_EQ(equipSelectInfo::mTempSeq, "");
  EXPECT_EQ(equipSelectInfo::mRodID, "rod");
  EXPECT_EQ(cosSelectInfo::mHairName, "");
  EXPECT_EQ(cosSelectInfo::HairEnchantLv, "4");
  EXPECT_EQ(skillSelectInfo::mUpSkillName, "");
  EXPECT_EQ(skillSelectInfo::UpEnchantLv, "3");
  EXPECT_EQ(useSelectInfo::mLineName, "");
  EXPECT_EQ(useSelectInfo::mTempEquipName, "kept");
}

TEST_F(GridControllers, OnlyTheEquipmentTabWaitsAFrameToReLayItsGrid) {
  ASSERT_TRUE(Open());
  auto* equipGrid = At(kLists + "EquipPanel/UIGrid")->GetComponent<engine::UIGrid>();
  int laid = 0;
  // Counts real layouts, which the flags cannot show: a grid laid twice would leave the same flags
  // as one laid once.
  equipGrid->onReposition = [&] { ++laid; };
  Controller<cFishingEquip>().RePosition();
  // The request is still held by the controller at this point and has not reached the grid. The
  // steps that follow let it through.
  EXPECT_TRUE(Controller<cFishingEquip>().needReposition());
  EXPECT_FALSE(equipGrid->repositionNow);
  Step();
  Step();
  EXPECT_FALSE(Controller<cFishingEquip>().needReposition());
  EXPECT_EQ(laid, 1);

  // The costume tab is not showing: its panel stays hidden, but its grid is asked at once.
  auto* cosGrid = At(kLists + "CosPanel/UIGrid3")->GetComponent<engine::UIGrid>();
  Controller<cCostumeEquip>().RePosition();
  EXPECT_TRUE(cosGrid->repositionNow);
  EXPECT_FALSE(Controller<cCostumeEquip>().needReposition());
  EXPECT_FALSE(ShownSelf(kLists + "CosPanel"));
  // The costume panel follows its tab object: once OCos is active, the same call that left the
  // panel hidden also shows it.
  Panel().OCos->SetActive(true);
  Controller<cCostumeEquip>().RePosition();
  EXPECT_TRUE(ShownSelf(kLists + "CosPanel"));
}

TEST_F(GridControllers, WithNothingOwnedABuildEmptiesTheGridAndTheExtendBlockStillComes) {
  ASSERT_TRUE(Open());
  // The four controllers are separate types, so their calls are wrapped in functions to let one
  // loop run the same checks on them all.
  struct Case {
    const char* name;
    std::function<void()> build;
    std::function<void()> extend;
    std::function<int()> count;
    std::string grid;
    const char* extendBlock;
  };
  const Case cases[] = {
      {"fishing", [] { Controller<cFishingEquip>().CreatePrefab(); },
       [] { Controller<cFishingEquip>().CreateExtendInven(); },
       [] { return Controller<cFishingEquip>().childCount(); }, kLists + "EquipPanel/UIGrid", "zzzz99"},
      {"costume", [] { Controller<cCostumeEquip>().CreatePrefab(); },
       [] { Controller<cCostumeEquip>().CreateExtendInven(); },
       [] { return Controller<cCostumeEquip>().childCount(); }, kLists + "CosPanel/UIGrid3", "zzz"},
      {"skill", [] { Controller<cSkillEquip>().CreatePrefab(); },
       [] { Controller<cSkillEquip>().CreateExtendInven(); },
       [] { return Controller<cSkillEquip>().childCount(); }, kLists + "SkillPanel/UIGrid4", "zzz"},
      {"supply", [] { Controller<cUseEquip>().CreatePrefab(); },
       [] { Controller<cUseEquip>().CreateExtendInven(); },
       [] { return Controller<cUseEquip>().childCount(); }, kLists + "UsePanel/UIGrid2", "zzz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With nothing owned a grid would be empty anyway. The stray child makes the check prove that
    // the build clears what was there.
    GameObject::Create("left over", At(c.grid));
    c.build();
    EXPECT_EQ(Names(c.grid), V{});
    EXPECT_TRUE(At(c.grid)->GetComponent<engine::UIGrid>()->repositionNow);
    // Has to come after the build, because CreatePrefab clears the grid and would take the extend
    // block with it.
    c.extend();
    ASSERT_EQ(Names(c.grid), V{c.extendBlock});
    GameObject& block = *At(c.grid)->children()[0];
    // No description or price has been set yet. Absent values give empty labels and the gold icon,
    // and the block is still offered.
    EXPECT_EQ(ChildText(block, "LabelName"), "");
    EXPECT_EQ(ChildText(block, "LavelPrice"), "");
    EXPECT_TRUE(ChildShown(block, "Sprite (icon_gold)"));
    EXPECT_FALSE(ChildShown(block, "Sprite (icon_cash)"));
    EXPECT_NE(block.GetComponent<CMyInfoInveMenu>(), nullptr);
    EXPECT_EQ(c.count(), 1);
  }
  // An empty description, unlike an absent one, offers nothing.
  equipSelectInfo::inven.mNextDesc = "";
  // Takes away the block made in the loop, so that an empty grid can only mean that no offer was
  // added.
  engine::DestroyChildren(At(kLists + "EquipPanel/UIGrid"));
  Controller<cFishingEquip>().CreateExtendInven();
  EXPECT_EQ(Names(kLists + "EquipPanel/UIGrid"), V{});
  // A cash price shows the cash icon.
  cosSelectInfo::inven.mNextDesc = "More room", cosSelectInfo::inven.mNextPrice = "50";
  // Currency "0" selects the cash icon. The blocks built in the loop had no currency set and
  // showed gold.
  cosSelectInfo::inven.mNextCurrncy = "0";
  engine::DestroyChildren(At(kLists + "CosPanel/UIGrid3"));
  Controller<cCostumeEquip>().CreateExtendInven();
  GameObject& offer = *At(kLists + "CosPanel/UIGrid3")->Child("zzz");
  EXPECT_EQ(ChildText(offer, "LabelName") + "|" + ChildText(offer, "LavelPrice"), "More room|50");
  EXPECT_TRUE(ChildShown(offer, "Sprite (icon_cash)"));
  EXPECT_FALSE(ChildShown(offer, "Sprite (icon_gold)"));
}

TEST_F(GridControllers, ACapacityGapAddsNumberedEmptyBlocksAndCountsThatAreNoNumbersReadZero) {
  ASSERT_TRUE(Open());
  const std::string grid = kLists + "SkillPanel/UIGrid4";
  struct Case {
    const char* capacity;
    const char* occupied;
    V blocks;
  };
  // The number of fillers is capacity minus occupied, and never below zero: 20 - 18 gives yyy0 and
  // yyy1, while 18 - 20 gives none. The text "x" reads as 0, so 3 - 0 gives three.
  const Case cases[] = {
      {"20", "18", {"yyy0", "yyy1"}}, {"18", "20", {}}, {"3", "x", {"yyy0", "yyy1", "yyy2"}}};
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity + std::string("/") + c.occupied);
    skillSelectInfo::inven.mMaxInventory = c.capacity;
    skillSelectInfo::inven.mOccupyInventory = c.occupied;
    Controller<cSkillEquip>().CreatePrefab();
    Controller<cSkillEquip>().CreatePrefab();  // a rebuild replaces the blocks
    EXPECT_EQ(Names(grid), c.blocks);
    for (GameObject* block : At(grid)->children()) {
      for (const char* hidden : {"NowDur", "MaxDur", "DurSlash", "SpriteGrade", "ItemHair", "ItemAccessory",
                                 "LabelDesc", "LabelLV", "LabelLVFix"})
        EXPECT_FALSE(ChildShown(*block, hidden)) << hidden;
      // Item blocks carry this select component. Fillers must not, as they stand for no item that
      // could be selected.
      EXPECT_EQ(block->GetComponent<CMyItemPanelSelect>(), nullptr);
    }
  }
  // The capture spans all the cases, and "x" is read by two builds, yet one warning is expected:
  // the repeat is not logged again.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "occupied slots \"x\" is no whole number"), 1);
}

TEST_F(GridControllers, AWornRodKeepsItsHolderAndSpriteWhileTheSlotWaitsForItsTabAndOthersGetBlocks) {
  ASSERT_TRUE(Open());
  so().equipListEx = {TotalInfo{.KName = "Oak rod", .ItemIcon = "icon_oak"},
                      TotalInfo{.KName = "Ash rod", .ItemIcon = "icon_ash"}};
  // Maps an item ID to its position in equipListEx, held as text: R1 leads to the oak rod at 0 and
  // R2 to the ash rod at 1.
  so().HashEquipEx = {{"R1", "0"}, {"R2", "1"}};
  // Three items for three outcomes: R1 is worn and goes to the slot, R2 is not worn and gets a
  // block, and C1 has a part code of another tab and is passed over.
  L::LMyInfoRecvItemList = {Item("7", "R1", "0", "Y"), Item("8", "R2", "0"), Item("9", "C1", "6")};
  L::LMyInfoRecvItemList[0].ItemGrade = "1";
  L::LMyInfoRecvItemList[1].ItemGrade = "1";
  L::LMyInfoRecvItemList[1].Bind = "1";
  Panel().OEquip->SetActive(false);  // neither the equipment nor the supply tab shows
  // Hidden beforehand, so that the slot still being hidden after the build shows that the build
  // did not turn it on.
  Panel().Rod->SetActive(false);
  Controller<cFishingEquip>().CreatePrefab();

  // The holder and the slot's sprites are filled even while the tab is hidden. What waits for the
  // tab is showing the slot and noting the grade in m_EquipMyItemRodGreade.
  EXPECT_EQ(equipSelectInfo::mRodSeq + "|" + equipSelectInfo::mRodID + "|" + equipSelectInfo::RodEnchantLv,
            "7|R1|2");
  EXPECT_EQ(Sprite("UI/Camera/Anchor/Panel_Slots/Rod"), "icon_oak");
  EXPECT_EQ(Sprite("UI/Camera/Anchor/Panel_ItemSlot/ItemSlot1/Icon_grade"), "itembox_normal");
  EXPECT_FALSE(ShownSelf("UI/Camera/Anchor/Panel_Slots/Rod"));
  EXPECT_FALSE(so().m_EquipMyItemRodGreade.has_value());

  const std::string grid = kLists + "EquipPanel/UIGrid";
  ASSERT_EQ(Names(grid), V{"R2"});
  GameObject& block = *At(grid)->children()[0];
  EXPECT_EQ(ChildText(block, "NowDur") + "/" + ChildText(block, "MaxDur"), "8/10");
  EXPECT_EQ(ChildText(block, "LabelDesc") + "|" + ChildText(block, "LabelLV"), "Ash rod|5");
  // Grade "1" gives grade_legend on a block but itembox_normal on the worn slot, so the two use
  // separate mappings.
  EXPECT_EQ(ChildSprite(block, "SpriteGrade"), "grade_legend");
  EXPECT_TRUE(ChildShown(block, "GradeLine"));
  EXPECT_EQ(ChildSprite(block, "GradeLine"), "");
  // This label appears because Bind was set to "1" on R2; Item leaves it at "0".
  EXPECT_TRUE(ChildShown(block, "Sprite (txt_mine)"));
  EXPECT_TRUE(ChildShown(block, "ItemRod"));
  EXPECT_EQ(ChildSprite(block, "ItemRod"), "icon_ash");
  EXPECT_FALSE(ChildShown(block, "ItemFloat"));
  auto* info = block.GetComponent<CPrefabInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->mID + "|" + info->mSeq + "|" + info->mCategory + "|" + info->EnchantLv, "R2|8|0|2");
  EXPECT_EQ(info->m_ItemType, 0);  // a click selects it but asks for no detail
  EXPECT_NE(block.GetComponent<CMyItemPanelSelect>(), nullptr);
  EXPECT_EQ(Controller<cFishingEquip>().childCount(), 1);

  // With its tab showing the worn rod's slot and durability column show and its grade is noted.
  Panel().OEquip->SetActive(true);
  // The same data is built a second time with just the tab's visibility changed, so the
  // differences checked below come from that alone.
  Controller<cFishingEquip>().CreatePrefab();
  EXPECT_TRUE(ShownSelf("UI/Camera/Anchor/Panel_Slots/Rod"));
  EXPECT_TRUE(ShownSelf("UI/Camera/Anchor/Panel_ItemSlot/ItemSlot1/PanelDur"));
  EXPECT_EQ(so().m_EquipMyItemRodGreade, "1");
}

TEST_F(GridControllers, ThreeCouponsGetTheirBlocksAndTwoFillers) {
  ASSERT_TRUE(Open());
  L::m_MyCouponList = {
      {"CpA", "Coupon A", "2", ""}, {"CpB", "Coupon B", "1", ""}, {"CpC", "Coupon C", "9", ""}};
  Controller<cUseEquip>().CreateCouponPrefab();
  const std::string grid = kLists + "CouponPanel/UIGrid5";
  EXPECT_EQ(Names(grid), (V{"CpA", "CpB", "CpC", "yyy0", "yyy1"}));
  GameObject& first = *At(grid)->children()[0];
  // Coupon blocks reuse the durability slash label for the number owned, here 2, and take the
  // coupon ID as sprite name.
  EXPECT_EQ(ChildText(first, "DurSlash") + "|" + ChildText(first, "LabelDesc"), "2|Coupon A");
  EXPECT_EQ(ChildSprite(first, "ItemCoupon"), "CpA");
  EXPECT_FALSE(ChildShown(first, "LabelLV"));
  EXPECT_EQ(first.GetComponent<CPrefabInfo>()->mID, "CpA");
  // The grid holds five blocks while childCount gives 2, so for coupons it must not be read as the
  // number of children.
  EXPECT_EQ(Controller<cUseEquip>().childCount(), 2);
  EXPECT_TRUE(At(grid)->GetComponent<engine::UIGrid>()->repositionNow);
}

TEST_F(GridControllers, ARefreshDropsItsTabsRecordsLastToFirstAndRenumbersTheIndex) {
  ASSERT_TRUE(Open());
  engine::LogCapture log;
  L::LMyInfoRecvItemList = {Item("s0", "A", "6"), Item("s1", "B", "6"), Item("s2", "R", "0"),
                            Item("s3", "C", "6"), Item("s4", "D", "6"), Item("s5", "E", "6")};
  // Maps a sequence to its position in the list, as text. The refresh removes s2, so entries
  // behind it move down by one: s3 goes from 3 to 2. The entry "x" reads as 0 and becomes -1, s5
  // gains no entry, and hashIndex drops from 5 to 4.
  L::mHtMyItemList = {{"s0", "0"}, {"s1", "1"}, {"s2", "2"}, {"s3", "3"}, {"s4", "x"}};  // s5 has no entry
  L::hashIndex = 5;
  Controller<cFishingEquip>().DeleteAndSend();
  V left;
  for (const auto& item : L::LMyInfoRecvItemList) left.push_back(item.IssueSeq);
  EXPECT_EQ(left, (V{"s0", "s1", "s3", "s4", "s5"}));
  EXPECT_EQ(L::mHtMyItemList, (std::unordered_map<std::string, std::string>{
                                  {"s0", "0"}, {"s1", "1"}, {"s3", "2"}, {"s4", "-1"}}));
  EXPECT_EQ(L::hashIndex, 4);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "item index entry \"x\" is no whole number"), 1);
}

TEST_F(GridControllers, EachRefreshDropsItsPartsEmptiesItsGridAndAsksInItsOrder) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    std::function<void()> refresh;
    std::string grid;
    const char* left;  // the part codes left in the owned items and supplies
    V requests;
  };
  // The codes missing from left are the ones a refresh drops: fishing 0 and 4, costume 5 to 8,
  // skill 5 and 8, supply items 1 to 3. The hair grid variant drops the costume codes but empties
  // the skill tab's grid, and asks for ctg 3 before ctg 2. DeleteSupplyItem clears the supplies
  // and leaves the items alone.
  const Case cases[] = {
      {"fishing",
       [] { Controller<cFishingEquip>().DeleteAndSend(); },
       kLists + "EquipPanel/UIGrid",
       "12356789 123",
       {"basic_info 18", "myitem_list - ctg 0"}},
      {"costume",
       [] { Controller<cCostumeEquip>().DeleteAndSend(); },
       kLists + "CosPanel/UIGrid3",
       "012349 123",
       {"basic_info 20", "myitem_list - ctg 2"}},
      {"costume, hair grid",
       [] { Controller<cCostumeEquip>().DeleteAndSendPenal4(); },
       kLists + "SkillPanel/UIGrid4",
       "012349 123",
       {"basic_info 20", "myitem_list - ctg 3", "myitem_list - ctg 2"}},
      {"skill",
       [] { Controller<cSkillEquip>().DeleteAndSend(); },
       kLists + "SkillPanel/UIGrid4",
       "01234679 123",
       {"basic_info 24", "myitem_list - ctg 3"}},
      {"supply items",
       [] { Controller<cUseEquip>().DeleteAndSend(); },
       kLists + "UsePanel/UIGrid2",
       "0456789 123",
       {"basic_info 18"}},
      {"supplies",
       [] { Controller<cUseEquip>().DeleteSupplyItem(); },
       kLists + "UsePanel/UIGrid2",
       "0123456789 ",
       {"basic_info 18", "myitem_supply_list -"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    L::LMyInfoRecvItemList.clear();
    L::m_MyInfoRecvSupplyItemList.clear();
    // One item for each part code from 0 to 9, so the codes joined together afterwards show
    // exactly which were dropped and that the rest kept their order.
    for (char part = '0'; part <= '9'; ++part)
      L::LMyInfoRecvItemList.push_back(Item(std::string("s") + part, "I", std::string(1, part)));
    for (const char* part : {"1", "2", "3"})
      L::m_MyInfoRecvSupplyItemList.push_back({.m_ItemID = "S", .m_Parts = part});
    GameObject::Create("block", At(c.grid));
    // Drops the requests left by opening the screen or by the previous case, so that the
    // comparison sees just this refresh.
    so().m_SendPacketList.clear();
    c.refresh();
    std::string left;
    for (const auto& item : L::LMyInfoRecvItemList) left += item.m_Parts;
    left += " ";
    for (const auto& supply : L::m_MyInfoRecvSupplyItemList) left += supply.m_Parts;
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(Names(c.grid), V{});
    EXPECT_EQ(Requests(), c.requests);
  }
}

TEST_F(GridControllers, EachBlockTemplateHoldsTheChildrenTheControllersAddress) {
  // The controllers reach these children by name, so a renamed child in a template would not show
  // up when compiling. These seven are needed in all five item templates, and the cases add the
  // ones particular to a tab.
  const V common = {"NowDur", "MaxDur", "DurSlash", "LabelDesc", "LabelLV", "LabelLVFix", "SpriteGrade"};
  struct Case {
    const char* path;
    V children;
  };
  const Case cases[] = {
      {"2D/Prefebs/Myinfo_itemblock_equip", {"GradeLine", "Sprite (txt_mine)", "ItemRod", "ItemFloat"}},
      {"2D/Prefebs/Myinfo_itemblock_costume",
       {"GradeLine", "ItemHair", "ItemUpper", "ItemPants", "ItemAccessory"}},
      {"2D/Prefebs/Myinfo_itemblock_skill", {"GradeLine", "ItemHair", "ItemAccessory"}},
      {"2D/Prefebs/Myinfo_itemblock_supply", {"GradeLine", "ItemFishinggut", "ItemBait", "ItemGbait"}},
      {"2D/Prefebs/Myinfo_itemblock_Coupon", {"ItemCoupon", "ItemFishinggut", "ItemBait", "ItemGbait"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::Template tmpl = engine::LoadTemplate(c.path);
    ASSERT_TRUE(tmpl);
    GameObject* block = engine::Instantiate(tmpl);
    ASSERT_NE(block, nullptr);
    for (const V* names : {&common, &c.children})
      for (const std::string& child : *names) EXPECT_NE(block->FindChild(child), nullptr) << child;
  }
  // The extend block is no item block, so it is checked for its own labels and price icons and not
  // for the common children.
  engine::Template plus = engine::LoadTemplate("2D/Prefebs/Myinfo_itemblock_Plus");
  ASSERT_TRUE(plus);
  GameObject* block = engine::Instantiate(plus);
  for (const char* child : {"LabelName", "LavelPrice", "Sprite (icon_cash)", "Sprite (icon_gold)"})
    EXPECT_NE(block->FindChild(child), nullptr) << child;
}

TEST_F(GridControllers, TheWornGradeBoxIsRareUniqueOrNormal) {
  // An empty grade or one outside the known range, such as "9", falls back to the normal box and
  // does not fail.
  const std::pair<const char*, const char*> cases[] = {{"2", "itembox_rare"},   {"3", "itembox_unique"},
                                                       {"0", "itembox_normal"}, {"1", "itembox_normal"},
                                                       {"", "itembox_normal"},  {"9", "itembox_normal"}};
  for (const auto& [grade, box] : cases) EXPECT_EQ(ItemGridController::GetGradeIcon(grade), box) << grade;
}

// The skill enchant cost answer (of the item upgrades) stores the price and asks the controller
// on "MyInfoManager" to draw; here the price is stored by hand.
TEST_F(GridControllers, TheSkillControllerDrawsTheSkillPopupFromTheStoredCost) {
  ASSERT_TRUE(Open());
  // Removes the rows that came with the shipped tables, so the lookup can find only the two made
  // here. Their numbers all differ: level 3 has effect 13 and cooldown 23, level 4 has 14 and 24,
  // so a mixed-up level or column would show.
  SkillTable::SkillEffectlist.clear();
  for (const char* lvl : {"3", "4"}) {
    SkillEffectInfo row;
    row.idx = "3", row.lvl = lvl, row.value = std::string("1") + lvl, row.cooltime = std::string("2") + lvl;
    SkillTable::SkillEffectlist.push_back(row);
  }
  // Level 15 is drawn as MAX, while a lower one such as 3 is drawn as the number.
  SkillDataInfo::m_UpSkillLev = "15", SkillDataInfo::m_LarSkillLev = "7", SkillDataInfo::m_DownSkillLev = "3";
  SkillEnchantPrice::m_CurEnchantLev = "3", SkillEnchantPrice::m_NextEnchantLev = "4";
  SkillEnchantPrice::m_CostGold = "1200", SkillEnchantPrice::m_CostEnchantCoupon = "2";
  // Picks the skill the popup is about. The name "down" has to lead to the effect rows with idx 3
  // for the values below to appear.
  so().m_CurSkillName = "down";
  Controller<cSkillEquip>().SetSkillInfo();
  const std::string popup = "UI/Camera/PanelpopupSkill/SkillPopup/";
  const std::string grid = popup + "Panel_substance/Pumping/UIPanel (Clipped View)/UIGrid/Grid/";
  EXPECT_EQ(Text("UI/Camera/Anchor/Panel_Skill/UpSkillLevObj"), "MAX");
  EXPECT_EQ(Text("UI/Camera/Anchor/Panel_Skill/DownSkillLevObj"), "3");
  // The current level 3 selects the row with 13 and 23 for the left side, and the next level 4
  // selects the one with 14 and 24 for the right.
  EXPECT_EQ(Text(grid + "NowSkill/Effect") + "|" + Text(grid + "NowSkill/CoolTime"), "13|23");
  EXPECT_EQ(Text(grid + "AfterSkill/NextEffect") + "|" + Text(grid + "AfterSkill/NextCoolTime"), "14|24");
  EXPECT_EQ(Text(grid + "NowSkill/CurLev") + "|" + Text(grid + "AfterSkill/NextLev"), "3|4");
  EXPECT_EQ(Text(popup + "Panel_EnchPrice/SkillEnchantGold") + "|" +
                Text(popup + "Panel_EnchPrice/SkillEnchantCoupon"),
            "1200|2");
  // There is still a level to reach after 3, so the enchant button is offered and the label for
  // the highest level stays hidden.
  EXPECT_TRUE(ShownSelf(popup + "Button_ench"));
  EXPECT_FALSE(ShownSelf(popup + "Label_LEVEL_MAX"));
}

}  // namespace
