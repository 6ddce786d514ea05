/*
 * Tests the static helpers of GlobalFunc against small item tables and fakes. The fixture fills
 * four tables in SharedObject2 (equipment, supplies, bait and costumes), each a list of rows plus
 * a map from item id to row number, and several helpers search them in that order. Text lookups go
 * to a fake that answers "text " and the number, so an expected value shows which entry was
 * requested. The tables live in a shared instance and outlast a test, so they are cleared before
 * and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globalfunc/GlobalFunc.h"
#include "core/popups/PopupBasic.h"
#include "core/state/SharedObject2.h"
#include "core/ui/NewItemPenalData.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "support/EngineTest.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeCharacter.h"
#include "support/fakes/FakeGameData.h"

using engine::GameObject;

namespace {

// Slot creates its children in this order and ShownChildren reports them in child order, so the
// order matters to any test that expects more than one shown child.
const std::vector<std::string> kSlotChildren = {"ItemRod",   "ItemFloat", "ItemFishinggut",
                                                "ItemGbait", "ItemBait",  "ItemHair",
                                                "ItemUpper", "ItemPants", "ItemAccessory"};

class GlobalFuncTest : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ClearTables();
    Subsystems::Reset();
    data = &testenv::InstallFake<testenv::FakeGameData>();
    data->numberedText = [](const std::string& n) { return "text " + n; };
    character = &testenv::InstallFake<testenv::FakeCharacter>();
    app = &testenv::InstallFake<testenv::FakeApp>();
    FillTables();
    // SetIcon also writes the item's name into a label, which it reaches through NewItemPenalData.
    // The fixture keeps a pointer to that label so that tests can preset and read it.
    GameObject* manager = GameObject::Create("SceneManager");
    newItemName = GameObject::Create("LabelItemName", manager)->AddComponent<engine::UILabel>();
    manager->AddComponent<NewItemPenalData>()->m_NewItemNamePenal = newItemName->gameObject();
  }
  void TearDown() override {
    ClearTables();
    // These fields are changed by single tests and are not part of the tables. ins_actor in
    // particular has to be let go before the engine that holds the model is torn down.
    SharedObject2* so = SharedObject2::GetInstance();
    so->currentScene.clear();
    so->CharacterGender.clear();
    so->ins_actor = nullptr;
    so->selectBodyPart = BodyPart::Rod;
    Subsystems::Reset();
    EngineTest::TearDown();
  }
  // Lists and id maps have to be cleared together. A map entry is a position in its list, so a map
  // left behind would point at missing or wrong rows after the next fill.
  static void ClearTables() {
    SharedObject2* so = SharedObject2::GetInstance();
    so->equipList.clear();
    so->useList.clear();
    so->baitList.clear();
    so->costumeList.clear();
    so->HashTableEquip.clear();
    so->HashTableUse.clear();
    so->HashTableBait.clear();
    so->HashTableCos.clear();
  }
  // "shared" sits in every table and "cos_only" only in the costumes, so the order shows.
  static void FillTables() {
    SharedObject2* so = SharedObject2::GetInstance();
    auto equip = [&](const char* id, const char* ctg, const char* icon, const char* name) {
      // The row number is stored as text and read before the row is added, so it is the index the
      // new row will get. "shared" is the third piece of equipment and is stored as "2". Swapping
      // the two statements would shift all numbers by one.
      so->HashTableEquip[id] = std::to_string(so->equipList.size());
      so->equipList.push_back(
          EquipInfo{.K_Name = name, .ItemId = id, .Item_Category = ctg, .Item_Icon = icon});
    };
    auto use = [&](const char* id, const char* ctg, const char* icon, const char* name) {
      so->HashTableUse[id] = std::to_string(so->useList.size());
      so->useList.push_back(UseInfo{.K_Name = name, .ItemID = id, .Item_Category = ctg, .Item_Icon = icon});
    };
    auto bait = [&](const char* id, const char* icon, const char* name) {
      so->HashTableBait[id] = std::to_string(so->baitList.size());
      so->baitList.push_back(BaitInfo{.K_Name = name, .ItemID = id, .Item_Category = "2", .Item_Icon = icon});
    };
    auto cos = [&](const char* id, const char* ctg, const char* icon, const char* name) {
      so->HashTableCos[id] = std::to_string(so->costumeList.size());
      so->costumeList.push_back(
          CostumeInfo{.K_Name = name, .ItemId = id, .ItemCategory = ctg, .ItemIcon = icon});
    };
    // The second argument is the category, and it decides which slot child shows the icon: "0"
    // ItemRod, "4" ItemFloat, "1" ItemFishinggut, "3" ItemGbait, and "5" to "8" ItemHair,
    // ItemUpper, ItemPants and ItemAccessory. Bait rows get "2" from their helper, which means
    // ItemBait.
    equip("rod1", "0", "icon_rod1", "Oak Rod");
    equip("float1", "4", "icon_float1", "Red Float");
    equip("shared", "0", "icon_shared_rod", "Shared Rod");
    use("line1", "1", "icon_line1", "Thin Line");
    use("gbait1", "3", "icon_gbait1", "Chum");
    use("shared", "1", "icon_shared_line", "Shared Line");
    bait("worm", "icon_worm", "Worm");
    // This id is also a supply. The odd name and icon give it away if bait is ever searched before
    // supplies.
    bait("line1", "icon_wrong", "Not the line");
    cos("hat", "5", "icon_hat", "Straw Hat");
    cos("shirt", "6", "icon_shirt", "Shirt");
    cos("jeans", "7", "icon_jeans", "Jeans");
    cos("ring", "8", "icon_ring", "Ring");
    cos("shared", "5", "icon_shared_hat", "Shared Hat");
  }

  /// An item slot with the nine item children, and the optional ones when asked.
  static GameObject* Slot(bool coupon, bool extras = false) {
    GameObject* slot = GameObject::Create("Slot");
    std::vector<std::string> names = kSlotChildren;
    if (coupon) names.push_back("ItemCoupon");
    if (extras) names.insert(names.end(), {"ItemPackage", "ItemEtc"});
    for (const std::string& n : names) {
      GameObject::Create(n, slot)->AddComponent<engine::UISprite>();
      // All children start shown, so a test sees whether SetIcon hides the ones that do not apply.
      slot->FindChild(n)->SetActive(true);
    }
    return slot;
  }
  static std::vector<std::string> ShownChildren(GameObject* slot) {
    std::vector<std::string> shown;
    for (GameObject* c : slot->children())
      if (c->activeSelf()) shown.push_back(c->name() + "=" + c->GetComponent<engine::UISprite>()->spriteName);
    return shown;
  }

  // These pointers are borrowed from the objects created in SetUp and are of use only until
  // TearDown.
  testenv::FakeGameData* data = nullptr;
  testenv::FakeCharacter* character = nullptr;
  testenv::FakeApp* app = nullptr;
  engine::UILabel* newItemName = nullptr;
};

}  // namespace

TEST_F(GlobalFuncTest, SetIconShowsTheChildOfTheFirstTableHoldingTheId) {
  struct Case {
    const char* id;
    const char* quantity;
    std::vector<std::string> shown;
    const char* label;
  };
  // The quantity joins the name only for supplies and bait, and "0" leaves it off: "worm" with
  // "12" reads "Worm X 12", with "0" just "Worm". A rod with "3" still reads "Oak Rod". Currencies
  // and coupons are in no table; they share the ItemCoupon child and leave the name label alone.
  const std::vector<Case> cases = {
      {"rod1", "3", {"ItemRod=icon_rod1"}, "Oak Rod"},
      {"float1", "1", {"ItemFloat=icon_float1"}, "Red Float"},
      {"shared", "5", {"ItemRod=icon_shared_rod"}, "Shared Rod"},        // equipment first
      {"line1", "12", {"ItemFishinggut=icon_line1"}, "Thin Line X 12"},  // supplies before bait
      {"gbait1", "0", {"ItemGbait=icon_gbait1"}, "Chum"},
      {"worm", "12", {"ItemBait=icon_worm"}, "Worm X 12"},
      {"worm", "0", {"ItemBait=icon_worm"}, "Worm"},
      {"hat", "2", {"ItemHair=icon_hat"}, "Straw Hat"},  // costumes never count
      {"shirt", "1", {"ItemUpper=icon_shirt"}, "Shirt"},
      {"jeans", "1", {"ItemPants=icon_jeans"}, "Jeans"},
      {"ring", "1", {"ItemAccessory=icon_ring"}, "Ring"},
      {"Gold", "100", {"ItemCoupon=itemicon_gold"}, "unchanged"},
      {"Cash", "100", {"ItemCoupon=itemicon_cash"}, "unchanged"},
      {"coupon_enchant_5", "1", {"ItemCoupon=coupon_enchant_5"}, "unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " x" + c.quantity);
    // A new slot for each case keeps the icons of the previous case out of the result.
    GameObject* slot = Slot(true, true);
    newItemName->text = "unchanged";
    GlobalFunc::SetIcon(slot, c.id, c.quantity);
    // The whole list is compared, so the package and etc. children, shown at first, must have been
    // hidden too.
    EXPECT_EQ(ShownChildren(slot), c.shown);
    EXPECT_EQ(newItemName->text, c.label);
  }
}

TEST_F(GlobalFuncTest, SetIconEdgeCases) {
  // No id: the item and coupon children go, the package and etc. children stay as they were.
  GameObject* slot = Slot(true, true);
  GlobalFunc::SetIcon(slot, "", "1");
  EXPECT_EQ(ShownChildren(slot), (std::vector<std::string>{"ItemPackage=", "ItemEtc="}));

  // A currency on a slot without a coupon child shows nothing.
  slot = Slot(false);
  GlobalFunc::SetIcon(slot, "Gold", "10");
  EXPECT_TRUE(ShownChildren(slot).empty());

  // A category the table has no child for shows nothing but still names the item.
  SharedObject2::GetInstance()->equipList[0].Item_Category = "9";
  slot = Slot(true);
  engine::LogCapture log;
  GlobalFunc::SetIcon(slot, "rod1", "1");
  EXPECT_TRUE(ShownChildren(slot).empty());
  EXPECT_EQ(newItemName->text, "Oak Rod");
  // Row 0 is "rod1", whose category was changed above. The item is still found, which is why its
  // name appears, and the warning carries the category that has no child.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "category 9"), 1);

  GlobalFunc::SetIcon(nullptr, "rod1", "1");  // logged, no crash
}

TEST_F(GlobalFuncTest, ItemNamesByIdInTableOrder) {
  // An id found in no table gives text 149, and an empty id gives text 150. "line1" must give the
  // supply's name and not that of the bait row with the same id.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"rod1", "Oak Rod"}, {"shared", "Shared Rod"}, {"line1", "Thin Line"},  {"worm", "Worm"},
      {"ring", "Ring"},    {"enchant", "text 149"},  {"nothing", "text 149"}, {"", "text 150"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(GlobalFunc::GetItemNameByItemID(id), name) << id;

  // An id map pointing past its list is bad data: logged, and the next table is asked.
  SharedObject2::GetInstance()->HashTableEquip["shared"] = "99";
  engine::LogCapture log;
  // The equipment list has three rows, so row 99 does not exist. The search goes on to the
  // supplies, where "shared" is "Shared Line", instead of giving up with the text for unknown
  // items.
  EXPECT_EQ(GlobalFunc::GetItemNameByItemID("shared"), "Shared Line");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no row"), 1);
}

TEST_F(GlobalFuncTest, GradeNamesAndSprites) {
  struct Case {
    const char* grade;
    const char* name;
    const char* detail;
    const char* list;
    const char* icon;
    const char* box;
  };
  // The numbers do not follow a plain ranking: "1" is legend, while "2" is rare and "3" unique.
  // For an unknown or empty grade the helpers differ: the name is empty, the detail and list
  // sprites fall back to normal, the icon becomes itembox_empty and the frame gets an empty sprite
  // name.
  const std::vector<Case> cases = {
      {"0", "text 45", "Detail_icon_normal", "grade_normal", "itembox_normal", "itembox_normal"},
      {"1", "text 102", "Detail_icon_legend", "grade_legend", "itembox_legend", "itembox_legend"},
      {"2", "text 46", "Detail_icon_rare", "grade_rare", "itembox_rare", "itembox_rare"},
      {"3", "text 47", "Detail_icon_unique", "grade_unique", "itembox_unique", "itembox_unique"},
      {"7", "", "Detail_icon_normal", "grade_normal", "itembox_empty", ""},
      {"", "", "Detail_icon_normal", "grade_normal", "itembox_empty", ""},
  };
  GameObject* item = GameObject::Create("Item");
  auto* frame = GameObject::Create("Sprite (Event_bg_Itemspace)", item)->AddComponent<engine::UISprite>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(GlobalFunc::GetGradeNameByGrade(c.grade), c.name);
    EXPECT_EQ(GlobalFunc::GetGradeDetailIconByGrade(c.grade), c.detail);
    EXPECT_EQ(GlobalFunc::GetGradeListGradeByGrade(c.grade), c.list);
    EXPECT_EQ(GlobalFunc::GetGradeIconByGrade(c.grade), c.icon);
    // The marker tells an empty sprite name that was set on purpose from a frame that was not
    // touched.
    frame->spriteName = "before";
    GlobalFunc::SetGloblaItemGradeBox(item, c.grade);
    EXPECT_EQ(frame->spriteName, c.box);
  }
}

TEST_F(GlobalFuncTest, MoneyFormats) {
  // Only the whole part is grouped in threes, and a sign stays in front. In "1234.56.7" the whole
  // part 1234 becomes 1,234, the fraction 56 is kept and what follows the second point is dropped.
  // A leading colour tag does not come back with a valid amount.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1234567", "1,234,567"},
      {"0", "0"},
      {"5", "5"},
      {"999", "999"},
      {"1000", "1,000"},
      {"-1234567", "-1,234,567"},
      {"2147483647", "2,147,483,647"},
      {"1,234", "1,234"},  // already grouped
      {"", ""},
      {" ", " "},
      {"1234.5", "1,234.5"},  // the fraction is kept as sent
      {"1234.56.7", "1,234.56"},
      {"-1234.50", "-1,234.50"},
      {"[FF0000]1234567", "1,234,567"},  // the colour tag is set apart
      {"[00ff00]42", "42"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(GlobalFunc::LetMoneyTYPE(in), out) << '"' << in << '"';

  // Text that is no 32-bit amount comes back as it was, with a log line.
  for (const char* bad : {"abc", "2147483648", "[FF0000]", ".5", "[FF0000]x"}) {
    engine::LogCapture log;
    // 2147483648 is one above the largest signed 32-bit value, which passes in the table above. A
    // failed input is returned whole, so "[FF0000]x" keeps its tag, unlike a tagged amount that
    // can be read.
    EXPECT_EQ(GlobalFunc::LetMoneyTYPE(bad), bad);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not an amount"), 1) << bad;
  }
}

TEST_F(GlobalFuncTest, LocalLanguagePopupShowsTheFirstBasicPopupOnly) {
  GlobalFunc::LocalLanguagePopup("83");  // no popup in the scene: nothing happens

  // The similarly named popup is created first and its camera starts active, while the real
  // popup's camera starts inactive. Both states therefore have to change, which shows that the
  // call closes the one and opens the other.
  GameObject* second = GameObject::Create("Popup_Basic_2");
  GameObject* secondCamera = GameObject::Create("Camera", second);
  GameObject* popup = GameObject::Create("Popup_Basic");
  GameObject* camera = GameObject::Create("Camera", popup);
  camera->SetActive(false);
  auto* text = GameObject::Create("text", camera)->AddComponent<engine::UILabel>();
  auto* basic = popup->AddComponent<PopupBasic>();
  basic->CameraObj = camera;
  basic->txt = text->gameObject();

  GlobalFunc::LocalLanguagePopup("83");
  EXPECT_FALSE(secondCamera->activeSelf());
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_EQ(text->text, "text 83");
}

TEST_F(GlobalFuncTest, MaskOnlyInTheFishingScene) {
  GameObject* root = GameObject::Create("UI Root (2D)");
  GameObject* bg = root;
  // Each object becomes the parent of the next, so `bg` ends up as the innermost one, which is the
  // object the mask call switches.
  for (const char* n : {"Camera_ui", "Anchor_Right", "BgMask", "bg"}) bg = GameObject::Create(n, bg);
  SharedObject2* so = SharedObject2::GetInstance();
  so->currentScene = "Scene_main";
  GlobalFunc::MaskOnOff(false);
  // Outside Scene_Ingame the request to hide is ignored and the object keeps the state it had.
  EXPECT_TRUE(bg->activeSelf());
  so->currentScene = "Scene_Ingame";
  GlobalFunc::MaskOnOff(false);
  EXPECT_FALSE(bg->activeSelf());
  GlobalFunc::MaskOnOff(true);
  EXPECT_TRUE(bg->activeSelf());
}

TEST_F(GlobalFuncTest, WornPartsAreReloadedAfterAPreview) {
  SharedObject2* so = SharedObject2::GetInstance();
  so->CharacterGender = "F";
  GameObject* model = GameObject::Create("base_w");
  // The fake names what is worn on each part. An empty id means there is nothing to load, so the
  // upper body must be missing from the recorded loads.
  character->wornPartId = [](BodyPart p) -> std::string {
    switch (p) {
      case BodyPart::Rod:
        return "rod1";
      case BodyPart::Hair:
        return "hat";
      case BodyPart::Upper:
        return "";  // not worn
      case BodyPart::Pants:
        return "jeans";
    }
    return {};
  };
  data->get3DCostume = [](const std::string& id) { return "cos_" + id; };
  data->get3DEquip = [](const std::string& id) { return "equip_" + id; };
  std::vector<std::string> loads;
  // The recorder also reads selectBodyPart and ins_actor at the moment of the call, because the
  // loader takes its target from that shared state. Both must be set before each load; checking
  // them afterwards would show only the last part.
  app->setCoroutineFuntion = [&](const std::string& ctg, const std::string& file, int map, int count) {
    loads.push_back(ctg + ":" + file + ":" + std::to_string(map) + ":" + std::to_string(count) + ":" +
                    std::to_string(static_cast<int>(so->selectBodyPart)) + ":" +
                    (so->ins_actor.get() == model ? "actor" : "?"));
  };
  GlobalFunc::ReturnOriCos();
  // Hair is part 1 and pants part 3, and the entry for the upper body, which would come between
  // them, is skipped. The prefix "cos_" shows that the file names came from the costume lookup;
  // equipment gives "equip_" below.
  EXPECT_EQ(loads,
            (std::vector<std::string>{"Character:cos_hat:-1:0:1:actor", "Character:cos_jeans:-1:0:3:actor"}));
  loads.clear();
  GlobalFunc::ReturnOriEquip();
  EXPECT_EQ(loads, (std::vector<std::string>{"Character:equip_rod1:-1:0:0:actor"}));

  // Without the model of the player's gender nothing is loaded.
  loads.clear();
  // The scene holds only base_w, the model that went with "F" above, so with "M" both calls find
  // no model and must return before any load.
  so->CharacterGender = "M";
  GlobalFunc::ReturnOriCos();
  GlobalFunc::ReturnOriEquip();
  EXPECT_TRUE(loads.empty());
}

TEST_F(GlobalFuncTest, SceneShortcuts) {
  GameObject* fish = GameObject::Create("fish");
  GlobalFunc::BundleFishRotate("f226_11_05", fish);
  EXPECT_NEAR(fish->transform.localEulerAngles().y, 90, 0.01);
  GlobalFunc::BundleFishRotate("f167_11_04", fish);
  EXPECT_NEAR(fish->transform.localEulerAngles().z, 90, 0.01);
  // The second fish id sets the whole rotation: y is back at 0 although the call before had turned
  // it to 90. Adding to the old angles would leave both axes turned.
  EXPECT_NEAR(fish->transform.localEulerAngles().y, 0, 0.01);
  GlobalFunc::BundleFishRotate("f100_01_01", fish);  // any other fish stays as it is
  EXPECT_NEAR(fish->transform.localEulerAngles().z, 90, 0.01);

  fish->transform.SetLocalPosition({1, 2, 3});
  GlobalFunc::ResetUIPosition(fish, 10, 20);
  // Only x and y are replaced; z keeps its 3, so the object's depth survives the move.
  EXPECT_EQ(fish->transform.localPosition(), (engine::Vector3{10, 20, 3}));

  GlobalFunc::SetResolutionByRatio(true);
  EXPECT_TRUE(SharedObject2::GetInstance()->m_FullScreen);
  GlobalFunc::SetResolutionByRatio(false);
  EXPECT_FALSE(SharedObject2::GetInstance()->m_FullScreen);
}
