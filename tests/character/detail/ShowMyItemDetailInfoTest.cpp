/*
 * Drives the item detail popup by hand and reads back what it draws. The fixture builds the
 * popup's labels, grade sprite and icon children, then fills the equipment, costume and supply
 * tables it looks items up in. A test puts the selected item into static holders, sets the pressed
 * category on the fake shop, calls a slot method and checks texts, sprites and active flags. The
 * holders and tables are shared state, so a value set for one call still applies to the next until
 * it is overwritten.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/CharacterFixture.h"
#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/detail/ShowMyItemDetailInfo.h"
#include "character/supply/useSelectInfo.h"
#include "core/records/CMyItemDetailInfo.h"
#include "support/fakes/FakeInventory.h"
#include "support/fakes/FakeShop.h"

namespace {

class ShowMyItemDetailInfoTest : public chartest::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    inventory = &testenv::InstallFake<testenv::FakeInventory>();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    // The slash label takes this text when a supply of category "1" has the quantity "-1".
    CConvertKorean::KoreaHashTable["14"] = "unlimited";
    engine::GameObject* root = engine::GameObject::Create("MyShopManager");
    popup = root->AddComponent<ShowMyItemDetailInfo>();
    auto label = [&](const char* name) {
      engine::GameObject* o = engine::GameObject::Create(name, root);
      o->AddComponent<engine::UILabel>();
      return o;
    };
    popup->m_ItemLevPenal = label("Lev");
    popup->m_ItemNamePenal = label("Name");
    popup->m_ItemNowDur = label("Now");
    popup->m_ItemMaxDur = label("Max");
    popup->m_ItemDurSlash = label("Slash");
    engine::GameObject* grade = engine::GameObject::Create("Grade", root);
    grade->AddComponent<engine::UISprite>();
    popup->m_ItemGradePenal = grade;
    icons = engine::GameObject::Create("Icons", root);
    for (const char* n : {"ItemAccessory", "ItemBait", "ItemFishinggut", "ItemFloat", "ItemGbait", "ItemHair",
                          "ItemPants", "ItemRod", "ItemUpper"}) {
      engine::GameObject::Create(n, icons)->AddComponent<engine::UISprite>();
    }
    popup->m_ItemIconImg = icons;
    popup->m_PanelPopupEq = engine::GameObject::Create("PanelPopupEq", root);

    SharedObject2& so = *SharedObject2::GetInstance();
    so.equipListEx.assign(2, TotalInfo{});
    // Row 0 has a name of its own so that a lookup falling back to the first row cannot pass for a
    // hit: "rod_id" leads to row 1 and must show "rod".
    so.equipListEx[0].KName = "first rod";
    so.equipListEx[1].KName = "rod";
    so.equipListEx[1].ItemIcon = "rod_icon";
    // The hash tables turn an item id into a row number written as text, here "rod_id" to "1" to
    // equipListEx[1].
    so.HashEquipEx = {{"rod_id", "1"}};
    so.costumeListEx.assign(1, TotalInfo{});
    so.costumeListEx[0].KName = "acc";
    so.costumeListEx[0].ItemIcon = "acc_icon";
    so.HashCostumeEx = {{"acc_id", "0"}};
    so.supplyListEx.assign(1, TotalInfo{});
    so.supplyListEx[0].KName = "line";
    so.HashSupplyEx = {{"line_id", "0"}};
  }
  // Counts the icon children whose own flag is set. A result of 1 after a second slot call proves
  // that the earlier icon was hidden as well as the new one shown.
  int Visible() {
    int n = 0;
    for (int i = 0; i < icons->childCount(); ++i) n += icons->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  }
  testenv::FakeInventory* inventory = nullptr;
  testenv::FakeShop* shop = nullptr;
  ShowMyItemDetailInfo* popup = nullptr;
  engine::GameObject* icons = nullptr;
};

TEST_F(ShowMyItemDetailInfoTest, SlotsPickTheirItemByThePressedCategory) {
  CMyItemDetailInfo::mId = "rod_id";
  CMyItemDetailInfo::mGrade = "1";
  CMyItemDetailInfo::mDur = "7";
  CMyItemDetailInfo::mMaxDur = "9";
  shop->selectCtg = "0";
  popup->ShowDetailSlot1();
  EXPECT_EQ(Label(popup->gameObject(), "Name"), "rod");
  EXPECT_TRUE(icons->Child("ItemRod")->activeSelf());
  EXPECT_EQ(icons->Child("ItemRod")->GetComponent<engine::UISprite>()->spriteName, "rod_icon");
  EXPECT_EQ(Visible(), 1);
  EXPECT_EQ(popup->m_ItemGradePenal->GetComponent<engine::UISprite>()->spriteName, "grade_magic");
  EXPECT_EQ(Label(popup->gameObject(), "Slash"), "/");
  // Comparing the whole call list also checks that one slot call refreshes the status once.
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"StatusDiaplay"}));

  // Any other category: the hair from the costume table; an id it lacks shows its first row.
  shop->selectCtg = "4";
  // mId still holds "rod_id", which the costume table lacks, so row 0 is drawn and the name
  // becomes "acc".
  popup->ShowDetailSlot1();
  EXPECT_TRUE(icons->Child("ItemHair")->activeSelf());
  EXPECT_EQ(Label(popup->gameObject(), "Name"), "acc");
  EXPECT_EQ(Visible(), 1);

  // The accessory's icon child is the one the reset hides.
  CMyItemDetailInfo::mId = "acc_id";
  popup->ShowDetailSlot5();
  EXPECT_TRUE(icons->Child("ItemAccessory")->activeSelf());
  EXPECT_EQ(Visible(), 1);
  EXPECT_EQ(SharedObject2::GetInstance()->SelectMyItemIcon, "acc_icon");
  // Grade "7" has no sprite. The name must become empty, or the "grade_magic" drawn for grade "1"
  // would stay on the new item.
  CMyItemDetailInfo::mGrade = "7";
  popup->ShowDetailSlot3();
  EXPECT_EQ(popup->m_ItemGradePenal->GetComponent<engine::UISprite>()->spriteName, "");
}

TEST_F(ShowMyItemDetailInfoTest, SuppliesShowTheirQuantity) {
  // Supplies have holders of their own: the id comes from here, the quantity and grade from
  // MySupplyItemDetailInfo.
  useSelectInfo::mPanelTempName = "line_id";
  MySupplyItemDetailInfo::m_Qty = "-1";
  MySupplyItemDetailInfo::m_ItemGrade = "3";
  shop->selectCtg = "1";
  popup->ShowDetailSlot2();
  EXPECT_EQ(Label(popup->gameObject(), "Slash"), "unlimited");
  EXPECT_FALSE(popup->m_ItemNowDur->activeSelf());
  EXPECT_EQ(popup->m_ItemGradePenal->GetComponent<engine::UISprite>()->spriteName, "grade_unique");
  // The quantity is still "-1", but for category "3" the label shows it as it stands instead of
  // the text for unlimited.
  shop->selectCtg = "3";
  popup->ShowDetailSlot5();
  EXPECT_EQ(Label(popup->gameObject(), "Slash"), "-1");
  EXPECT_TRUE(icons->Child("ItemGbait")->activeSelf());
  // The holder is static and would carry "line_id" beyond this test object.
  useSelectInfo::mPanelTempName.clear();
}

}  // namespace
