// The direct-buy offer's popup: sold-out sides, the package images from the store table, the
// click locks and the check box that hides the offer for the day.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "app/mainmenu/MainSceneInfo.h"
#include "character/basic/CharacterInfoEx.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/csClickExitButton.h"
#include "core/util/Utility.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "shop/ShopFixture.h"
#include "shop/store/csClickDierecBuyBtn.h"
#include "shop/store/csPanel_DirectBuy.h"

namespace {

using engine::GameObject;

// Noon of `day` February 2026, local time.
std::chrono::system_clock::time_point February(int day) {
  // The tm fields count years from 1900 and months from zero, so 2026 becomes 126 and February is
  // 1.
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 1;
  when.tm_mday = day;
  when.tm_hour = 12;
  // A negative value lets mktime work out whether daylight saving applies; noon keeps the date the
  // same even if the hour moves by one.
  when.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&when));
}

// Open has to run before any of the helpers that look into the popup, because they follow its
// pointer without a check.
class DirectBuy : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // These two texts must be in place before Open, since the popup's labels are expected to show
    // them as soon as Set has returned.
    CharacterInfoEx* info = CharacterInfoEx::Find();
    info->gold = "1,000";
    info->cash = "30";
  }
  /// The popup as the offer's answer makes it, set with the two sides.
  csPanel_DirectBuy& Open(const std::string& leftFlag, const std::string& rightFlag,
                          const std::string& leftId = "tidewake_package_01",
                          const std::string& rightId = "tidewake_package_02") {
    // The template is checked with EXPECT because an ASSERT needs a function that returns nothing,
    // and this one returns the panel. The reference stays good only until the popup is destroyed.
    engine::Template tmpl = engine::LoadTemplate("2D/prefebs/Panel_Store_Prod_Package");
    EXPECT_TRUE(tmpl);
    popup = engine::Instantiate(tmpl);
    auto* panel = popup->GetOrAddComponent<csPanel_DirectBuy>();
    panel->Set(leftId, leftFlag, rightId, rightFlag);
    return *panel;
  }
  GameObject* Child(const std::string& path) const { return popup->Child(path); }
  bool Shown(const std::string& path) const { return Child(path)->activeSelf(); }
  bool Enabled(const char* side) const {
    return Child(std::string(side) + "/Button_Store_Buy")->GetComponent<engine::UIButton>()->isEnabled();
  }
  engine::Color Tint(const char* side) const {
    return Child(std::string(side) + "/Button_Store_Buy/Background")->GetComponent<engine::UISprite>()->color;
  }
  std::string Image(const std::string& path) const {
    return Child(path)->GetComponent<engine::UISprite>()->spriteName;
  }
  /// Takes away the atlas holder the popup's request brought from the built-in resources, so
  /// that the popup waits for one.
  static void TakeAtlasAway() {
    // Call this after Open and before the first Step, so that the popup has had no frame in which
    // to pick up the built-in atlas. The shared pointer is cleared too, leaving nothing to find.
    GameObject* builtIn = so().obj_directBuyAtlas.get();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_NE(builtIn->GetComponent<engine::UIAtlas>(), nullptr);
    engine::DestroyImmediate(builtIn);
    so().obj_directBuyAtlas = nullptr;
  }
  /// The atlas holder the popup archive would load.
  static void AtlasArrives() {
    // The atlas is attached before the holder is put in the shared object, so a popup that finds
    // the holder also finds a usable atlas on it.
    GameObject* holder = GameObject::Create("Prod_Item_Image");
    holder->AddComponent<engine::UIAtlas>()->atlas = std::make_shared<engine::Atlas>();
    so().obj_directBuyAtlas = holder;
  }

  // Each Open overwrites this pointer without destroying the earlier popup, so tests that open
  // several destroy the old one first.
  GameObject* popup = nullptr;
};

const engine::Color kGrey{94.0f / 255, 94.0f / 255, 94.0f / 255, 1};
const engine::Color kWhite{1, 1, 1, 1};

// No frame is stepped here, so every state checked must come from the Set call itself and not from
// a later update.
TEST_F(DirectBuy, SetWiresThePopupAndGreysTheSoldOutSide) {
  // The capture starts before Open so that a failed lookup during the wiring would be counted.
  engine::LogCapture log;
  csPanel_DirectBuy& panel = Open("N", "Y");
  EXPECT_EQ(log.Count("missing scene object"), 0);
  EXPECT_TRUE(panel.isLoaded);
  EXPECT_TRUE(Shown("Package_Left/Store_Prod_SoldOut"));
  EXPECT_FALSE(Shown("Package_Right/Store_Prod_SoldOut"));
  EXPECT_FALSE(Enabled("Package_Left"));
  EXPECT_TRUE(Enabled("Package_Right"));
  EXPECT_EQ(Tint("Package_Left"), kGrey);
  EXPECT_EQ(Tint("Package_Right"), kWhite);
  // Set also writes the sold-out state to the character's information, which the panel follows on
  // later frames.
  EXPECT_TRUE(CharacterInfoEx::Find()->leftSoldOut);
  EXPECT_FALSE(CharacterInfoEx::Find()->rightSoldOut);
  // The exit button must point at this popup, since it is the object the button's click is passed
  // on to.
  EXPECT_EQ(Child("Button_Exit")->GetComponent<csClickExitButton>()->targetObject.get(), popup);
  auto* left = Child("Package_Left/Button_Store_Buy")->GetComponent<csClickDierecBuyBtn>();
  auto* right = Child("Package_Right/Button_Store_Buy")->GetComponent<csClickDierecBuyBtn>();
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(left->isLeft);
  EXPECT_FALSE(right->isLeft);
  EXPECT_EQ(right->target.get(), popup);
  EXPECT_FALSE(Utility::GetToggleValue(Child("Panel_Element/Checkbox_ViewYN")));
  EXPECT_EQ(Child("Panel_Gold_Cash/Label_gold")->GetComponent<engine::UILabel>()->text, "1,000");
  EXPECT_EQ(Child("Panel_Gold_Cash/Label_cash")->GetComponent<engine::UILabel>()->text, "30");

  // A sold-out side only logs when clicked.
  log.Clear();
  popup->SendMessage("ClickBuyButtonLeft");
  EXPECT_TRUE(log.Contains("sold out"));
  // The refused click must not start the lock, or the side still on sale would be blocked for a
  // while; the empty id shows that no purchase was begun.
  EXPECT_FALSE(panel.isCliced);
  EXPECT_TRUE(so().currentIapId.empty());
}

// Any flag but "Y" or "N" disables the side at once; its mark follows on the next frame. A side
// the character's state marks sold out later is greyed on the next frame too.
TEST_F(DirectBuy, OtherFlagsAndLaterSoldOutStatesShowOnTheNextFrame) {
  // The second pass begins with rightSoldOut still true from the first. Opening with "Y" on the
  // right therefore has to clear it, or the right button would not be enabled after the step.
  for (const char* flag : {"", "X"}) {
    SCOPED_TRACE(std::string("flag '") + flag + "'");
    csPanel_DirectBuy& panel = Open(flag, "Y");
    EXPECT_FALSE(Enabled("Package_Left"));
    EXPECT_EQ(Tint("Package_Left"), kGrey);
    EXPECT_FALSE(Shown("Package_Left/Store_Prod_SoldOut"));
    Step();
    EXPECT_TRUE(Shown("Package_Left/Store_Prod_SoldOut"));
    // The frame also turns the unknown flag into a plain "N", so from then on "" and "X" are the
    // same as sold out.
    EXPECT_EQ(panel.enableIap_Left, "N");
    EXPECT_TRUE(Enabled("Package_Right"));

    // The state is written directly, without Set, to show that the open popup reads it again on
    // each frame instead of keeping what it was opened with.
    CharacterInfoEx::Find()->rightSoldOut = true;
    Step();
    EXPECT_TRUE(Shown("Package_Right/Store_Prod_SoldOut"));
    EXPECT_FALSE(Enabled("Package_Right"));
    EXPECT_EQ(panel.enableIap_Right, "N");
    engine::DestroyImmediate(popup);
  }
}

TEST_F(DirectBuy, ThePackageImagesComeFromTheStoreTableOnceTheAtlasIsThere) {
  struct Case {
    const char* market;
    const char* left;
    const char* right;
    const char* leftImage;
    const char* rightImage;
    bool storeError;
  };
  // The market picks the table: "tidewake_cash_07" gives "cash_1" under "A" but no image under
  // "G". Under "K" the ids themselves serve as image names and the error is logged once for the
  // popup, not once per side. When both sides have the same id, only the left gets an image.
  const Case cases[] = {
      {"G", "tidewake_package_01", "tidewake_package_02", "Store_Package_1", "Store_Package_2", false},
      {"A", "tidewake_cash_07", "tidewake_package_02", "cash_1", "Store_Package_2", false},
      {"G", "tidewake_cash_07", "tidewake_cash_01", "", "cash_1", false},
      {"K", "cash_2", "Store_Package_1", "cash_2", "Store_Package_1", true},
      {"G", "tidewake_package_01", "tidewake_package_01", "Store_Package_1", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.market) + " " + c.left + " " + c.right);
    // The market has to be set before the images are chosen, which happens in the frame that finds
    // the atlas.
    GLOBAL::strMarketType = c.market;
    csPanel_DirectBuy& panel = Open("Y", "Y", c.left, c.right);
    TakeAtlasAway();
    // Several frames pass without an atlas to show that the popup keeps waiting and leaves its
    // image names empty.
    Step(3);
    EXPECT_FALSE(panel.isAtlasLoaded);
    EXPECT_EQ(Image("Package_Left/Item_Image_Left"), "");
    // Capturing starts after the wait, so the count below covers just the frame in which the
    // images are set.
    engine::LogCapture log;
    AtlasArrives();
    Step();
    EXPECT_TRUE(panel.isAtlasLoaded);
    EXPECT_EQ(Image("Package_Left/Item_Image_Left"), c.leftImage);
    EXPECT_EQ(Image("Package_Right/Item_Image_Right"), c.rightImage);
    // The sprite must share the holder's atlas; an image name alone would draw nothing from it.
    EXPECT_EQ(Child("Package_Left/Item_Image_Left")->GetComponent<engine::UISprite>()->atlas,
              so().obj_directBuyAtlas->GetComponent<engine::UIAtlas>()->atlas);
    EXPECT_EQ(log.Count("Store ERROR"), c.storeError ? 1 : 0);
    engine::DestroyImmediate(popup);
    // The holder is removed so that the next pass starts from the one its own popup requests.
    engine::DestroyImmediate(so().obj_directBuyAtlas.get());
  }
}

// A buy click locks both buttons and the exit for 2 s, with or without the images; the buy asks
// the server for the package first.
TEST_F(DirectBuy, TheClickLocksRunOutWithoutTheImages) {
  csPanel_DirectBuy& panel = Open("Y", "Y");
  // Without an atlas the popup stays in its waiting state for the whole test, which shows that the
  // lock's countdown does not depend on the images.
  TakeAtlasAway();
  popup->SendMessage("ClickBuyButtonRight");
  EXPECT_TRUE(panel.isCliced);
  EXPECT_FLOAT_EQ(panel.clickTime, 2.0f);
  EXPECT_EQ(so().currentIapId, "tidewake_package_02");
  // The id is cleared so that a click getting through the lock would show up as a new value.
  so().currentIapId.clear();
  // After 1.9 s the 2 s lock still holds and both clicks are dropped; the further 0.2 s brings the
  // total to 2.1 s and frees the buttons.
  engine::Runtime::Get().StepSeconds(1.9);
  popup->SendMessage("ClickBuyButtonLeft");
  popup->SendMessage("ClickExitButton");
  EXPECT_TRUE(so().currentIapId.empty());
  EXPECT_FALSE(popup->destroyed());
  engine::Runtime::Get().StepSeconds(0.2);
  EXPECT_FALSE(panel.isCliced);
  EXPECT_FALSE(panel.isAtlasLoaded);

  popup->SendMessage("ClickExitButton");
  EXPECT_TRUE(panel.isCliced);
  // Closing uses the same lock with a shorter time, 1 s instead of 2 s.
  EXPECT_FLOAT_EQ(panel.clickTime, 1.0f);
  // The weak reference can be asked whether the popup is gone, while the plain pointer would
  // dangle after the step.
  const engine::Weak<GameObject> shown(popup);
  Step();
  EXPECT_FALSE(shown);
  // The box was never ticked, so closing must not store a day.
  EXPECT_FALSE(engine::Services::Preferences()->HasKey("dontDisplayDay"));
}

// Closing with the box ticked on 1 February keeps the offer away for that day of the year only.
TEST_F(DirectBuy, ClosingWithTheBoxTickedStoresTheDayOfTheYear) {
  // The clock is replaced before the popup opens, so the stored day does not depend on when the
  // test runs.
  csPanel_DirectBuy::now = [] { return February(1); };
  csPanel_DirectBuy& panel = Open("Y", "N");
  // SetValue goes through the toggle, so this also covers the way from the check box to the
  // panel's own flag.
  Child("Panel_Element/Checkbox_ViewYN")->GetComponent<engine::UIToggle>()->SetValue(true);
  EXPECT_TRUE(panel.dontDisplayToday);
  const engine::Weak<GameObject> shown(popup);
  engine::Runtime::Get().StepSeconds(0.6);  // past the exit button's debounce
  // A real click takes the path through the exit button component and its debounce, which a
  // message sent straight to the popup would skip.
  engine::Input::Click(Child("Button_Exit"));
  Step(2);
  EXPECT_FALSE(shown);
  const auto prefs = engine::Services::Preferences();
  // Days count from 1: the 31 days of January plus 1 give 32.
  EXPECT_EQ(prefs->GetInt("dontDisplayDay"), 32);
  // The value must be written out as well as set, or it could be lost when the client ends.
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  // The stored day is compared with the day of the given date: 1 February is 32 and matches, so no
  // offer is due; 2 February is 33 and differs.
  EXPECT_FALSE(MainSceneInfo::OfferDue(32, February(1)));
  EXPECT_TRUE(MainSceneInfo::OfferDue(32, February(2)));
}

}  // namespace
