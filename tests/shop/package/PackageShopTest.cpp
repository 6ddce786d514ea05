/*
 * Hangs the package shop's click handlers on objects built by the test, calls OnClick or the
 * ShopGlobalFunc functions directly, and checks the widgets, the shared state and the queued
 * requests. A click records the selection in the shared object and queues a request. For an item's
 * content it also raises g_ClickPackageItemDetailList, which sends the next detail answer to the
 * package panel instead of the popup. Answers are handed straight to the analyzer's row handlers,
 * so a test decides when each one arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CConvertKorean.h"
#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/detail/ShopGlobalFunc.h"
#include "shop/package/ClickPackageItemDetailInfo.h"
#include "shop/package/ClickPackageItemExit.h"
#include "shop/package/ClickPackageShopBtn.h"
#include "shop/package/ClickPackageShopList.h"
#include "shop/scene/MyShopDetailInfo.h"

namespace {

using engine::GameObject;

// Both paths end in a slash so that a child's name can be appended directly. kPanel is also passed
// whole to ShownSelf to ask about the panel itself.
constexpr const char* kPanel = "UI Root (Package)/Camera/Anchor/Panel_Package/Panel_Package_ItemInfo/";
constexpr const char* kPopup = "Popup_Item_Info/Camera/Anchor/Panel_Package_popup3/";

// The package shop's parts over the persistent scene, with no shop scene open.
class PackageShop : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // Each key gets a text that names it, such as "text 46", so an expectation tells which key was
    // looked up without depending on the real wording.
    for (const char* n : {"45", "46", "88", "89"})
      CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
    // With the list emptied here, the request counts in the tests cover just what the test itself
    // sends.
    so().m_SendPacketList.clear();
    so().g_ClickPackageItemDetailList = false;
    so().currentScene = "Scene_main";
  }
  // The flags live in the shared object, and the row click test ends with g_ClickPackageItemList
  // still raised. Both are lowered here so that they do not reach the next test.
  void TearDown() override {
    so().g_ClickPackageItemDetailList = false;
    so().g_ClickPackageItemList = false;
    ShopTest::TearDown();
  }
  // Lets 0.6 s of engine time pass before adding the handler, so that its click comes at least
  // that long after an earlier one in the same test, as between the row click and the buy click.
  template <typename T>
  static T* Button(GameObject& obj) {
    engine::Runtime::Get().StepSeconds(0.6);
    return obj.AddComponent<T>();
  }
  static GameObject* Labelled(const std::string& name, GameObject* parent) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->AddComponent<engine::UILabel>();
    return obj;
  }
  // The caller varies the parts and grade, which pick the branches. The other values are fixed and
  // differ from each other (level 4, durability 120, attack 10), so a value written to the wrong
  // label shows up.
  static MyShopDetailInfo Info(const std::string& parts, const std::string& grade) {
    MyShopDetailInfo info;
    info.KName = "Willow Rod";
    info.NeedLV = "4";
    info.m_Parts = parts;
    info.Grade = grade;
    info.MaxDur = "120";
    info.Atk = "10";
    return info;
  }
  // Answers with required level 6, where Info uses 4. The ASSERT ends only this helper when it
  // fails: the calling test records the failure and runs on.
  void AnswerStats() {
    const nlohmann::json item = {{"attack", "10"},  {"critical", "0"}, {"item_grade", "2"}, {"parts", "0"},
                                 {"max_dur", "90"}, {"req_lvl", "6"},  {"k_name", "rod_x"}};
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "item_detail_before_issued_ok",
                                        {{"category", "Fnd"}, {"item_info", item}}));
  }
};

TEST_F(PackageShop, ARowClickSelectsTheRowsPackageForTheBuyButtonAndAsksForItsContent) {
  GameObject* rows = GameObject::Create("Rows");
  std::vector<GameObject*> highlights;
  for (const char* name : {"pkg_starter", "pkg_angler"})
    highlights.push_back(GameObject::Create("Package_List_Back_Active", GameObject::Create(name, rows)));
  // The first row starts as the selected one, the reverse of the expected result, so the click has
  // to clear the sibling's highlight as well as raise its own.
  highlights[0]->SetActive(true);
  highlights[1]->SetActive(false);
  GameObject* buy = GameObject::Create("Buy");
  GameObject::Create("Sprite (icon_gold)", buy)->AddComponent<engine::UISprite>();
  GameObject* price = Labelled("Label_PackBuy_Money", buy);
  GameObject* title = Labelled("Title", nullptr);
  // Starts different from the row's "3", so the later check can pass only if the click wrote the
  // grade.
  so().g_PackageGrade = "0";

  auto* click = Button<ClickPackageShopList>(*rows->GetChild(1));
  click->m_PackageID = "pkg_angler";
  click->m_PackageName = "Angler Pack";
  click->m_PackagePrice = "300";
  click->m_Currency = "0";
  click->m_PackageGrade = "3";
  click->m_BuyBtn = buy;
  click->m_PackageNameObj = title;
  click->m_ClickActive = highlights[1];
  click->m_PenalParent = rows;
  click->OnClick();

  EXPECT_TRUE(so().g_ClickPackageItemList);
  EXPECT_FALSE(highlights[0]->activeSelf());
  EXPECT_TRUE(highlights[1]->activeSelf());
  // Currency "0" selects the picture icon_cash. The object is still found as "Sprite (icon_gold)",
  // because the click changes its spriteName and not its name.
  EXPECT_EQ(buy->Child("Sprite (icon_gold)")->GetComponent<engine::UISprite>()->spriteName, "icon_cash");
  EXPECT_EQ(price->GetComponent<engine::UILabel>()->text, "300");
  EXPECT_TRUE(price->activeSelf());
  EXPECT_EQ(title->GetComponent<engine::UILabel>()->text, "Angler Pack");
  EXPECT_EQ(so().g_PackagePrice, "300");
  EXPECT_EQ(so().g_PackageName, "Angler Pack");
  EXPECT_EQ(so().g_Currency, "0");
  EXPECT_EQ(so().g_PackageProdID, "pkg_angler");
  EXPECT_EQ(so().g_PackageGrade, "3") << "the buy confirmation's frame follows the selected row";
  // ASSERT rather than EXPECT, since reading element 0 of an empty list would be undefined
  // behaviour.
  ASSERT_EQ(SentTexts().size(), 1u);
  EXPECT_EQ(SentTexts()[0],
            R"({"category":"Fnd","req_id":"prod_package_item_list","char_id":"c1","prod_id":"pkg_angler"})");

  so().m_SendPacketList.clear();
  // The buy request's text carries no package id. What was selected stays in the shared fields
  // that the row click filled.
  Button<ClickPackageShopBtn>(*buy)->OnClick();
  ASSERT_EQ(SentTexts().size(), 1u);
  EXPECT_EQ(SentTexts()[0], R"({"category":"Fnd","req_id":"prod_package_list","char_id":"c1"})");
}

TEST_F(PackageShop, AContentRowAsksForItsItemAndTheAnswerFillsTheItemPanelOnce) {
  GameObject* row = GameObject::Create("Row");
  auto* click = Button<ClickPackageItemDetailInfo>(*row);
  click->m_ItemID = "A1000_0_rod_1";
  // Raised beforehand so that the false below proves the click lowered it.
  so().g_IsPackage = true;
  click->OnClick();
  EXPECT_TRUE(so().g_ClickPackageItemDetailList);
  EXPECT_EQ(so().currentItemID, "A1000_0_rod_1");
  EXPECT_FALSE(so().g_IsPackage) << "asked as no package";
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "item_detail_before_issued");
  EXPECT_EQ(Sent()[0]["item_id"], "A1000_0_rod_1");

  // The first answer finds the flag raised: it fills the package panel with level 6, lowers the
  // flag and leaves the popup closed.
  AnswerStats();
  EXPECT_TRUE(ShownSelf(kPanel));
  EXPECT_EQ(Text(std::string(kPanel) + "Myinfo_itemblock_supply/LabelNowLv"), "6");
  EXPECT_FALSE(so().g_ClickPackageItemDetailList);
  EXPECT_FALSE(ShownSelf("Popup_Item_Info/Camera"));
  // The same answer again, now with the flag down, opens the popup. Only the flag differs between
  // the two calls.
  AnswerStats();
  EXPECT_TRUE(ShownSelf("Popup_Item_Info/Camera")) << "the next detail goes to the item information popup";
}

TEST_F(PackageShop, AFailedItemDetailLowersTheFlagAndShowsNothing) {
  // Raised by hand in place of a click. If a failure left it up, the next successful detail would
  // land in the package panel instead of the popup.
  so().g_ClickPackageItemDetailList = true;
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "item_detail_before_issued_fail", {{"code", "1"}}));
  EXPECT_FALSE(so().g_ClickPackageItemDetailList);
  EXPECT_FALSE(ShownSelf("Popup_Basic/Camera"));
  EXPECT_FALSE(ShownSelf(kPanel));
}

TEST_F(PackageShop, LeavingClearsThePackageBuyFlags) {
  so().g_PackageItemBuy = true;
  so().g_PackagePupUp = true;
  Button<ClickPackageItemExit>(*GameObject::Create("Exit"))->OnClick();
  EXPECT_FALSE(so().g_PackageItemBuy);
  EXPECT_FALSE(so().g_PackagePupUp);
}

TEST_F(PackageShop, APackageIconShowsOnlyWhenTheTableHasOne) {
  GameObject* slot = GameObject::Create("Slot");
  const std::vector<std::string> children = {"ItemRod",       "ItemFloat",   "ItemFishinggut", "ItemGbait",
                                             "ItemBait",      "ItemHair",    "ItemUpper",      "ItemPants",
                                             "ItemAccessory", "ItemPackage", "ItemSkill",      "ItemCoupon"};
  for (const std::string& name : children) GameObject::Create(name, slot)->AddComponent<engine::UISprite>();
  for (const char* id : {"pkg_starter", "no_such_package"}) {
    SCOPED_TRACE(id);
    // Every child is shown again before each id, so a hidden one must come from the call and not
    // from the previous pass.
    for (GameObject* child : slot->children()) child->SetActive(true);
    ShopGlobalFunc::SetPackageIconByPackageProdID(*slot, id);
    // For the unknown id this makes the expectation false for all twelve children: the slot ends
    // up blank instead of keeping an old picture.
    const bool known = std::string(id) == "pkg_starter";
    for (const std::string& name : children)
      EXPECT_EQ(slot->Child(name)->activeSelf(), known && name == "ItemPackage") << name;
    if (known) {
      EXPECT_EQ(slot->Child("ItemPackage")->GetComponent<engine::UISprite>()->spriteName, "icon_pkg_starter");
    }
  }
}

TEST_F(PackageShop, TheItemInformationFillsThePackagePanelOrThePopupByCategoryAndGrade) {
  struct Case {
    bool package;
    const char* parts;
    const char* grade;
    const char* frame;  // the package panel's box, or the popup's
  } cases[] = {
      {true, "0", "2", "itembox_rare"},    {true, "1", "0", "itembox_normal"},
      {true, "0", "7", "itembox_empty"},   {false, "0", "2", "itembox_rare"},
      {false, "2", "0", "itembox_normal"}, {false, "0", "7", "itembox_empty"},
  };
  // Info carries no item id. The picture is chosen from this shared field, which is why it is set
  // before the calls.
  so().currentItemID = "A1000_0_rod_1";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.package ? "package " : "popup ") + c.parts + "/" + c.grade);
    const std::string t = c.package ? kPanel : kPopup;
    const std::string b = t + "Myinfo_itemblock_supply/";
    const bool supply = std::string(c.parts) != "0";
    // The cases reuse the same panel and popup, so each call must undo what the last one left: the
    // second case hides MaxDur and the third needs it shown again.
    ShopGlobalFunc::SetItemDetailInfo(Info(c.parts, c.grade), c.package);
    EXPECT_TRUE(ShownSelf(c.package ? std::string(kPanel) : std::string("Popup_Item_Info/Camera")));
    EXPECT_EQ(Text(b + "LabelItemName"), "Willow Rod");
    EXPECT_EQ(Text(b + "LabelNowLv"), "4");
    EXPECT_TRUE(ShownSelf(b + "ItemRod")) << "the item the content row named";
    if (c.package) {
      EXPECT_EQ(ShownSelf(t + "PanelDur/MaxDur"), !supply);
      // Equipment shows "120", "/" and a maximum. A supply has one number, so "120" takes the
      // slash's label and MaxDur is hidden.
      EXPECT_EQ(Text(t + "PanelDur/DurSlash"), supply ? "120" : "/");
      if (!supply) {
        EXPECT_EQ(Text(t + "PanelDur/NowDur"), "120");
      }
      EXPECT_EQ(Sprite(b + "Sprite (itembox_normal)"), c.frame);
    } else {
      EXPECT_EQ(Text(t + "PanelDur/durname"), supply ? "text 89" : "text 88");
      EXPECT_EQ(Sprite(b + "Panel/Box"), c.frame);
      // Grade "2" reads key 46 and "0" reads key 45. Grade "7" matches no grade, so the text is
      // empty and the frame is itembox_empty.
      EXPECT_EQ(Text(t + "Panelrare/Label_rare"), std::string(c.grade) == "2"   ? "text 46"
                                                  : c.grade == std::string("0") ? "text 45"
                                                                                : "");
    }
    // A search, not an equality, because just the attack value 10 matters here and not the words
    // around it.
    EXPECT_NE(Text(t + "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/LabelStat0").find("10"),
              std::string::npos);
  }
}

TEST_F(PackageShop, TheLuckyMachineHidesThePopupsBuyControlsAndAMissingOneIsIgnored) {
  const std::string p = kPopup;
  for (const char* scene : {"Scene_main", "Scene_luck"}) {
    SCOPED_TRACE(scene);
    so().currentScene = scene;
    // Both controls are shown before each scene, so the Scene_luck pass starts from visible ones
    // and the hiding must come from the call.
    At(p + "Button_buy")->SetActive(true);
    At(p + "Buy_value")->SetActive(true);
    ShopGlobalFunc::SetItemDetailInfo(Info("0", "0"), false);
    const bool luck = std::string(scene) == "Scene_luck";
    EXPECT_EQ(ShownSelf(p + "Button_buy"), !luck);
    EXPECT_EQ(ShownSelf(p + "Buy_value"), !luck);
  }
  engine::Destroy(At(p + "Button_buy"));
  // One frame passes after Destroy, so that the next call runs with the button really gone.
  engine::Runtime::Get().Step();
  // The scene is still Scene_luck from the loop's last pass, so this call takes the hiding branch
  // with Button_buy missing.
  ShopGlobalFunc::SetItemDetailInfo(Info("0", "0"), false);
  EXPECT_FALSE(ShownSelf(p + "Buy_value"));
  EXPECT_EQ(Text(p + "Myinfo_itemblock_supply/LabelItemName"), "Willow Rod");
}

}  // namespace
