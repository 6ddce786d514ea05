/*
 * Feeds "open_treasure_ok" answers to the packet analyzer and checks which prize popup opens and
 * what it shows. Items and supplies go to the new-item popup, gold and cash to the money popup,
 * and any other kind opens neither. Visibility is read from each object's own active flag, so the
 * tests reset popups and effects before an answer they want to observe. The last tests cover the
 * parts that depend on the loaded scene: the offer of one more draw and the return of the fishing
 * scene to its ready step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ui/NewItemPenalData.h"
#include "core/ui/SceneLookup.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Log.h"
#include "shop/ShopFixture.h"
#include "shop/luck/LuckItemInfoData.h"
#include "shop/luck/NewItem.h"
#include "support/PersistentScene.h"
#include "support/SceneSteps.h"

namespace {

using engine::GameObject;
using nlohmann::json;

// The first two are the objects switched on and off to open a popup. kPrize is the path both
// popups share below them, with a slash at each end so it fits between popup and child. kOffer is
// built from the others and must stay after them, as constants in one file are initialised in
// order.
const std::string kItem = "Popup_NewItem/Camera";
const std::string kMoney = "Popup_GoldCash/Camera";
const std::string kPrize = "/Anchor/popup_Enchant_success/";
const std::string kOffer = kItem + kPrize + "bt2_OneMore";

class TreasureAnswer : public shoptest::ShopTest {
 protected:
  // The assertion leaves only this helper when it fails; the calling test carries on with its own
  // checks.
  void Open(const json& body) { ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "open_treasure_ok", body)); }
  // Joins the names of all visible effects, so a single comparison also catches two effects shown
  // at once. It looks under the new-item popup, for money chests too.
  static std::string Effects() {
    std::string shown;
    for (const char* e : {"Panel_Effect", "Panel_Effect_legend", "Panel_Effect_unique"})
      if (ShownSelf(kItem + kPrize + e)) shown += e;
    return shown;
  }
  // Works like Effects for the icons of the prize slot: a second icon left on would lengthen the
  // string and fail the comparison.
  static std::string ShownIcons() {
    std::string shown;
    for (const char* icon : {"ItemRod", "ItemBait", "ItemHair", "ItemCoupon", "ItemGoldCash"})
      if (ShownSelf(kItem + kPrize + "Panel_Item/" + icon)) shown += icon;
    return shown;
  }
  static void HidePopups() {
    for (const std::string& p : {kItem, kMoney}) At(p)->SetActive(false);
    for (const char* e : {"Panel_Effect", "Panel_Effect_legend", "Panel_Effect_unique"})
      At(kItem + kPrize + e)->SetActive(false);
  }
};

TEST_F(TreasureAnswer, TheFishingSceneAndTheLuckyMachineHoldEveryObjectTheChestShows) {
  for (const char* scene : {"Scene_Ingame", "Scene_luck"}) {
    SCOPED_TRACE(scene);
    // Loading replaces the scene, so every object below has to be looked up afresh in each pass.
    ASSERT_TRUE(testenv::LoadSceneAndStart(scene));
    for (const std::string& path :
         {kItem + kPrize + "Panel_Effect", kItem + kPrize + "Panel_Effect_legend",
          kItem + kPrize + "Panel_Effect_unique", kItem + kPrize + "bt2_OneMore",
          kItem + kPrize + "Panel_Item/Sprite (Event_bg_Itemspace)", kItem + kPrize + "bt1_Take",
          kMoney + kPrize + "Panel_Item/Sprite (Event_bg_Itemspace)",
          kMoney + kPrize + "Panel_Item/ItemGoldCash", kMoney + kPrize + "LabelGoldCash",
          kMoney + kPrize + "bt1_OK"})
      EXPECT_NE(At(path), nullptr) << path;
    auto* item = At("Popup_NewItem")->GetComponent<NewItem>();
    ASSERT_NE(item, nullptr);
    // Compares addresses: the component must refer to this very object, not merely to one with the
    // same name.
    EXPECT_EQ(item->Item.get(), At(kItem + kPrize + "Panel_Item"));
    auto* names = At("SceneManager")->GetComponent<NewItemPenalData>();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->m_NewGoldCashNamePenal.get(), At(kMoney + kPrize + "LabelGoldCash"));
  }
}

TEST_F(TreasureAnswer, EachKindOfChestShowsItsPrizeInItsPopup) {
  // Supplies add their quantity to the name, so 5 gives "Squid Strip X 5", while "0" leaves the
  // bare name. The legend supply has the legend frame but the plain effect, whereas the unique
  // item gets its own effect. Gold and cash answers carry no grade; their frames are fixed at
  // normal and rare.
  struct Case {
    const char* name;
    json body;
    bool itemPopup, moneyPopup;
    const char* effect;
    const char* icons;      // shown in the new-item popup's slot
    const char* itemName;   // the new-item name label
    const char* moneyIcon;  // the money popup's icon
    const char* amount;     // the money popup's label
    const char* frame;      // the grade frame of the popup shown
  } cases[] = {
      {"item",
       {{"treasure", "item"}, {"item_info", {{"item_id", "A0999_0_rod_1"}, {"item_grade", "3"}}}},
       true,
       false,
       "Panel_Effect_unique",
       "ItemRod",
       "Carbon Rod",
       nullptr,
       nullptr,
       "itembox_unique"},
      {"supply of 5",
       {{"treasure", "supply"},
        {"supply_info", {{"item_id", "B0002_2_bait_1"}, {"item_grade", "2"}, {"gain_qty", "5"}}}},
       true,
       false,
       "Panel_Effect",
       "ItemBait",
       "Squid Strip X 5",
       nullptr,
       nullptr,
       "itembox_rare"},
      {"supply of \"0\"",
       {{"treasure", "supply"},
        {"supply_info", {{"item_id", "B0002_2_bait_1"}, {"item_grade", "1"}, {"gain_qty", "0"}}}},
       true,
       false,
       "Panel_Effect",
       "ItemBait",
       "Squid Strip",
       nullptr,
       nullptr,
       "itembox_legend"},
      {"gold",
       {{"treasure", "gold"}, {"gold", "500"}},
       false,
       true,
       "Panel_Effect",
       "",
       "before",
       "itemicon_gold",
       "500",
       "itembox_normal"},
      {"cash",
       {{"treasure", "cash"}, {"cash", "10"}},
       false,
       true,
       "Panel_Effect",
       "",
       "before",
       "itemicon_cash",
       "10",
       "itembox_rare"},
  };
  const std::string nameLabel = kItem + "/Anchor/popup_newitem/LabelItemName";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HidePopups();
    // Money chests must leave this label alone, so their cases expect to find "before" again.
    scenelookup::SetLabel(*At(nameLabel), "before");
    Open(c.body);
    EXPECT_EQ(ShownSelf(kItem), c.itemPopup);
    EXPECT_EQ(ShownSelf(kMoney), c.moneyPopup);
    EXPECT_EQ(Effects(), c.effect);
    EXPECT_EQ(Text(nameLabel), c.itemName);
    const std::string& shown = c.itemPopup ? kItem : kMoney;
    EXPECT_EQ(Sprite(shown + kPrize + "Panel_Item/Sprite (Event_bg_Itemspace)"), c.frame);
    // The fields of the popup that stays closed are null in some cases, and comparing a string
    // with null is undefined, so only the opened popup's contents are read.
    if (c.itemPopup) {
      EXPECT_EQ(ShownIcons(), c.icons);
    } else {
      EXPECT_EQ(Sprite(kMoney + kPrize + "Panel_Item/ItemGoldCash"), c.moneyIcon);
      EXPECT_EQ(Text(kMoney + kPrize + "LabelGoldCash"), c.amount);
    }
  }
}

TEST_F(TreasureAnswer, AChestOfAnotherKindShowsNothingAndSaysSo) {
  HidePopups();
  engine::LogCapture log;
  // The gold amount is there on purpose: the kind alone decides, and an amount without a matching
  // kind must not open the money popup.
  Open({{"treasure", "pearl"}, {"gold", "500"}});
  EXPECT_FALSE(ShownSelf(kItem));
  EXPECT_FALSE(ShownSelf(kMoney));
  EXPECT_EQ(Effects(), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "pearl"), 1);
}

TEST_F(TreasureAnswer, TheOneMoreOfferIsHiddenInTheFishingSceneAndLeftOnTheLuckyMachine) {
  // On the lucky machine the popup offers one more draw with the last prize of a cash draw.
  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_luck"));
  LuckItemInfoData::Find()->m_LuckPrice.m_Currency = "0";
  so().m_LuckCnt = "1";
  so().m_TakeItemIndex = 0;
  Open({{"treasure", "gold"}, {"gold", "500"}});
  EXPECT_TRUE(ShownSelf(kOffer)) << "no fishing scene";

  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_Ingame"));
  ASSERT_NE(GameObject::Find("Ingame"), nullptr);
  // Switched on by hand, so that finding it hidden afterwards can only be the work of the answer.
  At(kOffer)->SetActive(true);
  Open({{"treasure", "pearl"}});
  EXPECT_FALSE(ShownSelf(kOffer)) << "hidden whatever the chest held";
}

TEST_F(TreasureAnswer, ThePrizesOkReturnsTheFishingSceneToReadyAndClosesThePopup) {
  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_Ingame"));
  Ingame* ingame = Ingame::Current();
  ASSERT_NE(ingame, nullptr);
  GameObject* result = ingame->ResultUI.get();
  ASSERT_NE(result, nullptr);
  for (const std::string& popup : {kItem + kPrize + "bt1_Take", kMoney + kPrize + "bt1_OK"}) {
    SCOPED_TRACE(popup);
    // Both are set to the opposite of what is expected after the click, so every pass proves that
    // its own button resets them.
    result->SetActive(true);
    so().IsGetItem = true;
    // One body carries both payloads and only the kind varies, which opens the popup that holds
    // the button under test.
    Open({{"treasure", popup.starts_with(kItem) ? "supply" : "cash"},
          {"cash", "10"},
          {"supply_info", {{"item_id", "B0002_2_bait_1"}, {"item_grade", "0"}, {"gain_qty", "5"}}}});
    engine::Runtime::Get().StepSeconds(0.6);
    testenv::ClickAsPlayer(popup);
    EXPECT_FALSE(so().IsGetItem);
    EXPECT_FALSE(result->activeSelf()) << "the ready step hides the result";
    // Cutting the path where kPrize begins leaves the popup's own object, such as
    // "Popup_GoldCash/Camera".
    EXPECT_FALSE(ShownSelf(popup.substr(0, popup.find(kPrize))));
  }
}

}  // namespace
