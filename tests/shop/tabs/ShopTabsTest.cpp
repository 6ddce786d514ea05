/*
 * Checks the tab bar of the shop by clicking its tab objects and looking at the requests sent, the
 * selected panel and the sprites shown. Each click goes through one helper, which lets time pass,
 * empties the pending requests, clicks, and returns what that click alone sent. The shop must be
 * open before a click, and the time passed decides whether the click falls inside the debounce.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/tabs/CMyShopMenuClick.h"

namespace {

using engine::GameObject;

class ShopTabs : public shoptest::ShopTest {
 protected:
  /// Clicks the tab object called `name` after the debounce; the requests it sent.
  std::vector<nlohmann::json> Click(const std::string& name, double after = 0.6) {
    // Time passes before the click, not after it: the default 0.6 seconds clears the debounce left
    // by an earlier click, while 0.2 stays inside it.
    engine::Runtime::Get().StepSeconds(after);
    so().m_SendPacketList.clear();
    GameObject* tab = At(kBar + name);
    // A name that is not on the bar gets a new object, so the click handler can also be tried with
    // a name it does not know.
    if (!tab) tab = GameObject::Create(name);
    tab->GetOrAddComponent<CMyShopMenuClick>()->OnClick();
    return Sent();
  }
  static constexpr const char* kBar = "UI/Camera/Anchor/Panel_tap/";
};

TEST_F(ShopTabs, EachTabAsksForItsListAndDrawsTheBarSelected) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* button;
    CMyShopManager::MyRoomPanel tab;
    const char* ctg;
    const char* selected;
    const char* onCaption;
  };
  using P = CMyShopManager::MyRoomPanel;
  const Case cases[] = {
      {"UseItemNoSelect", P::FishingUseItem, "1", "UseItemSelect", "Sprite (txt_supplies_on)"},
      {"CostumeNoSelect", P::Costume, "2", "CostumeSelect", "Sprite (txt_cloth_on)"},
      {"SkillNoSelect", P::Skill, "3", "SkillSelect", "Sprite (txt_skill_on)"},
      {"CouponNoSelect", P::Cupon, "4", "CouponSelect", "Sprite (txt_coupon_on)"},
      {"EquipNoSelect", P::FishingEquip, "0", "EquipSelect", "Sprite (txt_equipment_on)"},
  };
  const char* selectedObjects[] = {"EquipSelect", "UseItemSelect", "CostumeSelect", "SkillSelect",
                                   "CouponSelect"};
  for (const Case& c : cases) {
    // This and the flag below start at values the click has to change; otherwise the later checks
    // would pass even if the click reset nothing.
    so().SendScene = eScene::SCENE_SHOP_INFO;
    so().m_LevUpShop = true;
    const std::vector<nlohmann::json> sent = Click(c.button);
    ASSERT_EQ(sent.size(), 1u) << c.button;
    EXPECT_EQ(sent[0]["req_id"], "prod_list");
    EXPECT_EQ(sent[0]["shop_ctg"], c.ctg);
    EXPECT_EQ(Shop().eNowSelectPanel, c.tab);
    EXPECT_EQ(so().SendScene, eScene::SCENE_DEFAULT);
    EXPECT_FALSE(so().m_LevUpShop);
    // Goes through all five highlights, so it also catches the one from the previous tab staying
    // on.
    for (const char* obj : selectedObjects)
      EXPECT_EQ(ShownSelf(std::string(kBar) + obj), std::string(obj) == c.selected) << c.button << " " << obj;
    EXPECT_TRUE(ShownSelf(std::string(kBar) + c.onCaption));
    EXPECT_FALSE(ShownSelf(std::string(kBar) + c.button));
  }
}

TEST_F(ShopTabs, AnyOtherNameOnlyUndoesThePreviewAndTwoClicksInsideTheDebounceSendOnce) {
  ASSERT_TRUE(Open());
  Shop().eNowSelectPanel = CMyShopManager::MyRoomPanel::Skill;
  EXPECT_TRUE(Click("Somewhere").empty());
  EXPECT_EQ(Shop().eNowSelectPanel, CMyShopManager::MyRoomPanel::Skill);
  EXPECT_EQ(Click("CostumeNoSelect").size(), 1u);
  // Only 0.2 seconds after the accepted click, so this one is swallowed and sends nothing.
  EXPECT_TRUE(Click("CostumeNoSelect", 0.2).empty());
}

}  // namespace
