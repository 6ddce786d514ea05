// The direct-buy offer's answer: which answers open the offer, with which packages, and that it
// opens once per run of the client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/basic/CharacterInfoEx.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"
#include "shop/ShopFixture.h"
#include "shop/store/csPanel_DirectBuy.h"
#include "support/HandlerCall.h"

namespace {

using engine::GameObject;

// Each test feeds the row handler through Answer and reads the outcome back through Offers, which
// looks only at the children of the anchor. An offer made under another parent would count as not
// opened.
class DirectBuyAnswer : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The main menu's anchor, which the offer is made under.
    anchor = GameObject::Create("Anchor", GameObject::Create("Camera", GameObject::Create("UI")));
  }
  // The currency and price are fixed because the cases here turn only on the id and the sale flag.
  // The values are strings, the flag being "Y" for on sale and "N" for sold out.
  static nlohmann::json Package(const std::string& id, const std::string& enable) {
    return {{"iap_id", id}, {"currency", "0"}, {"price", "4.99"}, {"enable_yn", enable}};
  }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the calling test
  // still runs its own checks.
  void Answer(const std::vector<nlohmann::json>& packages) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "iap_pkg_list_ok",
                                        {{"category", "Fnd"}, {"pkg_list", nlohmann::json(packages)}}));
  }
  // The list is built afresh on each call and holds plain pointers, so a result must not be used
  // after its popup has been destroyed. The name searched for carries the suffix of an
  // instantiated copy.
  std::vector<GameObject*> Offers() const {
    std::vector<GameObject*> out;
    for (GameObject* child : anchor->children())
      if (child->name() == "Panel_Store_Prod_Package(Clone)") out.push_back(child);
    return out;
  }
  static bool Shown(GameObject& popup, const std::string& path) { return popup.Child(path)->activeSelf(); }
  static bool BuyEnabled(GameObject& popup, const std::string& side) {
    return popup.Child(side + "/Button_Store_Buy")->GetComponent<engine::UIButton>()->isEnabled();
  }

  GameObject* anchor = nullptr;
};

TEST_F(DirectBuyAnswer, TwoPackagesOpenTheOfferUnlessBothAreSoldOut) {
  // Cases that expect no offer leave out the last two members, which then become false; the loop
  // moves on before reading them.
  struct Case {
    const char* name;
    std::vector<nlohmann::json> packages;
    bool offered;
    bool leftSoldOut, rightSoldOut;
  };
  // The sides are filled from the first two entries. In "three entries" the third is sold out, yet
  // both sides stay on sale. One entry opens nothing even with "Y", since both sides need a
  // package.
  const Case cases[] = {
      {"left on sale",
       {Package("tidewake_package_01", "Y"), Package("tidewake_package_02", "N")},
       true,
       false,
       true},
      {"right on sale",
       {Package("tidewake_package_01", "N"), Package("tidewake_package_02", "Y")},
       true,
       true,
       false},
      {"both sold out", {Package("tidewake_package_01", "N"), Package("tidewake_package_02", "N")}, false},
      {"three entries",
       {Package("tidewake_package_01", "Y"), Package("tidewake_package_02", "Y"),
        Package("tidewake_cash_01", "N")},
       true,
       false,
       false},
      {"one entry", {Package("tidewake_package_01", "Y")}, false},
      {"none", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag outlives a case, and once set it would keep the next offer from opening. Old popups
    // go as well, so that the count below covers this answer alone.
    CharacterInfoEx::Find()->isDirectBuyShown = false;
    for (GameObject* offer : Offers()) engine::DestroyImmediate(offer);
    Answer(c.packages);
    EXPECT_EQ(CharacterInfoEx::Find()->isDirectBuyShown, c.offered);
    const std::vector<GameObject*> offers = Offers();
    // The size is asserted before the first element is read, since an empty list has none.
    ASSERT_EQ(offers.size(), c.offered ? 1u : 0u);
    if (!c.offered) continue;
    GameObject& popup = *offers[0];
    // The popup must sit at this exact offset and unit scale under the anchor, whatever the
    // parent's own transform is.
    EXPECT_EQ(popup.transform.localPosition(), (engine::Vector3{0, 0, -330}));
    EXPECT_EQ(popup.transform.localScale(), (engine::Vector3{1, 1, 1}));
    auto* panel = popup.GetComponent<csPanel_DirectBuy>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->iapId_Left, "tidewake_package_01");
    EXPECT_EQ(panel->iapId_Right, "tidewake_package_02");
    EXPECT_EQ(Shown(popup, "Package_Left/Store_Prod_SoldOut"), c.leftSoldOut);
    EXPECT_EQ(Shown(popup, "Package_Right/Store_Prod_SoldOut"), c.rightSoldOut);
    EXPECT_EQ(BuyEnabled(popup, "Package_Left"), !c.leftSoldOut);
    EXPECT_EQ(BuyEnabled(popup, "Package_Right"), !c.rightSoldOut);
  }
}

TEST_F(DirectBuyAnswer, TheOfferOpensOncePerRun) {
  // With one side on sale this answer is enough to open an offer, so the second refusal below can
  // come only from the flag.
  const std::vector<nlohmann::json> packages = {Package("tidewake_package_01", "Y"),
                                                Package("tidewake_package_02", "N")};
  Answer(packages);
  ASSERT_EQ(Offers().size(), 1u);
  // Removing the first popup makes an empty list after the second answer mean that no new one was
  // made. It also shows that the flag does not depend on the popup still existing.
  engine::DestroyImmediate(Offers()[0]);
  Answer(packages);
  EXPECT_TRUE(Offers().empty());
  EXPECT_TRUE(CharacterInfoEx::Find()->isDirectBuyShown);
}

// An answer without its list, or with another kind there, opens nothing and leaves the flag clear.
TEST_F(DirectBuyAnswer, AnAnswerWithoutAPackageListOpensNothing) {
  // The second answer has a string where the array belongs. The handler must still accept both
  // rows, and no reset is needed between them because neither may set the flag.
  for (const nlohmann::json& answer :
       {nlohmann::json{{"category", "Fnd"}}, nlohmann::json{{"category", "Fnd"}, {"pkg_list", "none"}}}) {
    SCOPED_TRACE(answer.dump());
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "iap_pkg_list_ok", answer));
    EXPECT_TRUE(Offers().empty());
    EXPECT_FALSE(CharacterInfoEx::Find()->isDirectBuyShown);
  }
}

}  // namespace
