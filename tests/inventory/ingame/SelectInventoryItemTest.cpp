// The fishing scene's item panels on the shipped scene: what a click draws in the item popup and
// asks of the server, and the take-off redraws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/ItemCount.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/Subsystems.h"
#include "data/CConvertKorean.h"
#include "fishing/session/ingame/IngameFixture.h"
#include "inventory/InstallInventory.h"
#include "inventory/ingame/SelectInventoryItem.h"
#include "platform/Input.h"
#include "platform/UIWidgets.h"

namespace {

using engine::GameObject;
using V = std::vector<std::string>;

// These are plain character pointers, so two of them cannot be joined with a plus sign. One side
// has to be a std::string first, which is why the tests wrap them, and why kBlock spells out the
// path that kEq already contains.
constexpr const char* kItems = "UI Root (2D)/Camera_ui/Anchor/PanelItem/";
constexpr const char* kEq = "UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq/";
constexpr const char* kBlock = "UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq/Myinfo_itemblock_equip/";

// Serves the equipment, bait and use tables, which share these column names. Costumes spell theirs
// differently and have their own helper below.
template <class R>
R Row(const char* name, const char* level, const char* icon, const char* grade, const char* price,
      const char* desc) {
  R r;
  r.K_Name = name;
  r.Item_Icon = icon;
  r.Item_grade = grade;
  r.Need_level = level;
  r.Price = price;
  r.Desc = desc;
  return r;
}

// Level and price are the same for all costumes, and the description is made from the name, so
// "Cap" reads "Cap text". Even the filler row gets a description this way, unlike the empty one in
// the other tables.
CostumeInfo Costume(const char* name, const char* icon, const char* grade) {
  CostumeInfo r;
  r.K_Name = name;
  r.NeedLevel = "7";
  r.ItemIcon = icon;
  r.ItemGrade = grade;
  r.Price = "90";
  r.Desc = std::string(name) + " text";
  return r;
}

// Opens the scene with all slots worn, so that a click on a panel has something to show. A test
// then empties or changes one slot or table column, clicks, and reads the popup, the shared
// selection and the requests sent. `ingame` gives access to the running scene's own state.
class SelectInventoryItemTest : public ingametest::IngameTest {
 protected:
  void SetUp() override {
    IngameTest::SetUp();
    InstallInventory();
    ingame = &Open();
    // The labels a click writes are looked up by these keys, so the tests can compare against
    // readable words. They are set after the scene is open and before the first click.
    for (const auto& [key, text] : {std::pair{"88", "Durability"},
                                    {"89", "Quantity"},
                                    {"14", "Unlimited"},
                                    {"45", "Normal"},
                                    {"46", "Rare"},
                                    {"47", "Unique"},
                                    {"102", "Legend"}})
      CConvertKorean::KoreaHashTable[key] = text;
    Tables();
    Wear();
  }

  // Row 0 of each table is what an empty slot reads.
  static void Tables() {
    // Hash tables map an item id to a row index as text, so "float1" leads to row 2, the Cork
    // float. Row 1 of the equipment is the rod that the grade test rewrites.
    SharedObject2& s = so();
    s.equipList = {Row<EquipInfo>("none", "0", "", "0", "0", ""),
                   Row<EquipInfo>("Oak rod", "5", "rod_icon", "2", "120", "A rod"),
                   Row<EquipInfo>("Cork float", "3", "float_icon", "0", "40", "A float")};
    s.HashTableEquip = {{"rod1", "1"}, {"float1", "2"}};
    s.baitList = {Row<BaitInfo>("none", "0", "", "0", "0", ""),
                  Row<BaitInfo>("Worm", "1", "bait_icon", "0", "5", "Bait")};
    s.HashTableBait = {{"bait1", "1"}};
    s.useList = {Row<UseInfo>("none", "0", "", "0", "0", ""),
                 Row<UseInfo>("Chum", "2", "gbait_icon", "3", "15", "Ground bait"),
                 Row<UseInfo>("Nylon", "1", "line_icon", "1", "10", "A line")};
    s.HashTableUse = {{"gb1", "1"}, {"line1", "2"}};
    s.costumeList = {Costume("none", "", "0"), Costume("Cap", "hair_icon", "1"),
                     Costume("Shirt", "upper_icon", "2"), Costume("Jeans", "pants_icon", "3"),
                     Costume("Ring", "acc_icon", "0")};
    s.HashTableCos = {{"hair1", "1"}, {"upper1", "2"}, {"pants1", "3"}, {"acc1", "4"}};
  }

  // Every slot worn, with the ground bait's HUD icon shown.
  static void Wear() {
    // These are static members, which outlive a single test, so the whole set is written again in
    // each SetUp and not just what the last test changed.
    equipSelectInfo::mRodID = "rod1";
    equipSelectInfo::mRodSeq = "s-rod";
    equipSelectInfo::mFloatName = "float1";
    equipSelectInfo::mFloatSeq = "s-float";
    useSelectInfo::mBaitName = "bait1";
    useSelectInfo::mBaitSeq = "s-bait";
    useSelectInfo::mGBaitName = "gb1";
    useSelectInfo::mGBaitSeq = "s-gb";
    useSelectInfo::mLineName = "line1";
    useSelectInfo::mLineSeq = "s-line";
    cosSelectInfo::mHairName = "hair1";
    cosSelectInfo::mHairSeq = "s-hair";
    cosSelectInfo::mUpperName = "upper1";
    cosSelectInfo::mUpperSeq = "s-upper";
    cosSelectInfo::mPantsName = "pants1";
    cosSelectInfo::mPantsSeq = "s-pants";
    cosSelectInfo::mAccessoryName = "acc1";
    cosSelectInfo::mAccessorySeq = "s-acc";
    // The counts are chosen to fall on both sides of the repair mark. 3 of 50, 0 of 30 and 1 of 20
    // must show it, while 4 of 40, 12 of 30 and 30 of 30 must not.
    ItemCount& c = *ItemCount::GetInstance();
    c.RodCount = "3";
    c.RodMaxCount = "50";
    c.FloatCount = "4";
    c.FloatMaxCount = "40";
    // Differs from the ground bait quantity below on purpose. The popup shows 2, 6 and 9 side by
    // side, so a mixed-up source would be noticed.
    c.GBaitCount = "2";
    c.GBaitMaxCount = "9";
    c.HairCount = "12";
    c.HairMaxCount = "30";
    c.UpperCount = "0";
    c.UpperMaxCount = "30";
    c.PantsCount = "30";
    c.PantsMaxCount = "30";
    c.AccessoryCount = "1";
    c.AccessoryMaxCount = "20";
    FishingSupplyInfo::m_BaitID = "bait1";
    // Shown as "Unlimited" in the popup, while the other two quantities appear as their numbers.
    FishingSupplyInfo::m_BaitQty = "-1";
    FishingSupplyInfo::m_ChumQty = "6";
    FishingSupplyInfo::m_LineQty = "25";
    // Without this icon a click treats the ground bait slot as empty and clears its name, even
    // when an id is set.
    testenv::At(std::string(kItems) + "PanelGbait/ItemGbait")->SetActive(true);
  }

  /// Clicks the panel once its debounce has passed, as a touch does; the requests it sent.
  V Click(const std::string& panel) {
    // Longer than a panel's debounce, so repeated clicks on one panel within a test all count.
    engine::Runtime::Get().StepSeconds(0.6);
    // Leaves just this click's requests to be returned.
    so().m_SendPacketList.clear();
    GameObject* obj = AnyAt(kItems + panel);
    EXPECT_NE(obj, nullptr) << panel;
    if (!obj) return {};
    engine::Input::Click(obj);
    Step();
    return Requests();
  }
  static GameObject* Obj(const std::string& path) { return AnyAt(path); }
  // A missing object is recorded as a failure as well as read as hidden. Without that, a mistyped
  // path would satisfy the checks that expect something hidden.
  static bool On(const std::string& path) {
    GameObject* o = AnyAt(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
  }
  static std::string Label(const std::string& path) {
    GameObject* o = AnyAt(path);
    auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text : "<no label>";
  }
  static std::string Sprite(const std::string& path) {
    GameObject* o = AnyAt(path);
    auto* s = o ? o->GetComponent<engine::UISprite>() : nullptr;
    return s ? s->spriteName : "<no sprite>";
  }
  // Short for the three count labels, which show a durability as "3", "/", "50" and put a supply's
  // quantity in the middle one.
  static std::string Dur(const char* label) { return Label(std::string(kBlock) + "PanelDur/" + label); }

  Ingame* ingame = nullptr;
};

// Clicks the nine panels one after another on the same popup, so each click must also undo what
// the previous one showed. Items ask for their detail by sequence and then for the item list.
// Supplies use the two supply requests instead.
TEST_F(SelectInventoryItemTest, EachPanelFillsThePopupAndAsksForItsDetailAndList) {
  struct Case {
    const char* panel;
    const char* ctg;
    const char* caption;
    const char* now;
    const char* slash;
    const char* max;
    const char* icon;
    bool repairMark;
    bool wearOff;
    bool repair;
    // Supplies write their id into the selection and items leave it alone, which the "before" set
    // in the loop makes visible.
    const char* selectID;  // nullptr: left as it was
    V sent;
    // The category asked for in the list request is not the panel's own. The rod and the float
    // both ask for "0", upper and pants for "2", hair and accessory for "3".
    const char* listCtg;  // nullptr: the supply list
  };
  const Case cases[] = {
      {"PanelRod",
       "0",
       "Durability",
       "3",
       "/",
       "50",
       "ItemRod",
       true,
       false,
       true,
       nullptr,
       {"myitem_info@27", "myitem_list"},
       "0"},
      {"PanelFloat",
       "4",
       "Durability",
       "4",
       "/",
       "40",
       "ItemFloat",
       false,
       false,
       true,
       nullptr,
       {"myitem_info@27", "myitem_list"},
       "0"},
      {"PanelBait",
       "2",
       "Quantity",
       "",
       "Unlimited",
       "",
       "ItemBait",
       false,
       false,
       true,
       "bait1",
       {"myitem_supply_info@28", "myitem_supply_list"},
       nullptr},
      {"PanelGbait",
       "3",
       "Quantity",
       "2",
       "6",
       "9",
       "ItemGbait",
       false,
       true,
       false,
       "gb1",
       {"myitem_supply_info@28", "myitem_supply_list"},
       nullptr},
      {"PanelGut",
       "1",
       "Quantity",
       "",
       "25",
       "",
       "ItemFishinggut",
       false,
       false,
       true,
       "line1",
       {"myitem_supply_info@28", "myitem_supply_list"},
       nullptr},
      {"PanelHair",
       "5",
       "Durability",
       "12",
       "/",
       "30",
       "ItemHair",
       false,
       false,
       true,
       nullptr,
       {"myitem_info@27", "myitem_list"},
       "3"},
      {"PanelUpper",
       "6",
       "Durability",
       "0",
       "/",
       "30",
       "ItemUpper",
       true,
       false,
       true,
       nullptr,
       {"myitem_info@27", "myitem_list"},
       "2"},
      {"PanelPants",
       "7",
       "Durability",
       "30",
       "/",
       "30",
       "ItemPants",
       false,
       false,
       true,
       nullptr,
       {"myitem_info@27", "myitem_list"},
       "2"},
      {"PanelAccesory",
       "8",
       "Durability",
       "1",
       "/",
       "20",
       "ItemAccessory",
       true,
       true,
       true,
       nullptr,
       {"myitem_info@27", "myitem_list"},
       "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    // Reset for each panel, since a supply click before this one has put its own id here.
    so().SelectItemID = "before";
    // A drawing sets only what it names: the repair button starts hidden so that its state is this click's.
    Obj(std::string(kEq) + "ButtonRepair")->SetActive(false);
    EXPECT_EQ(Click(c.panel), c.sent);
    // Dropping the trailing slash turns the prefix into the path of the popup itself.
    EXPECT_TRUE(On(std::string(kEq).substr(0, std::string(kEq).size() - 1))) << "the popup opens";
    EXPECT_EQ(Label(std::string(kBlock) + "PanelDur/durname"), c.caption);
    EXPECT_EQ(Dur("now"), c.now);
    EXPECT_EQ(Dur("slash"), c.slash);
    EXPECT_EQ(Dur("max"), c.max);
    for (const char* count : {"now", "slash", "max"})
      EXPECT_TRUE(On(std::string(kBlock) + "PanelDur/" + count));
    EXPECT_EQ(On(std::string(kBlock) + "Icon_repair"), c.repairMark);
    EXPECT_EQ(On(std::string(kEq) + "Button_wearoff"), c.wearOff);
    EXPECT_EQ(On(std::string(kEq) + "ButtonRepair"), c.repair);
    EXPECT_FALSE(On(std::string(kEq) + "Button_wear"));
    EXPECT_EQ(so().SelectItemID, c.selectID ? c.selectID : "before");
    EXPECT_EQ(so().SelectItemCtg, c.ctg);
    // The clicked panel is remembered here, and the answers that arrive later are drawn for it.
    EXPECT_EQ(so().m_IngameInvenObj.get(), Obj(kItems + std::string(c.panel)));
    EXPECT_TRUE(On(std::string(kBlock) + c.icon));
    EXPECT_TRUE(On(std::string(kBlock) + "LabelDesc"));
    EXPECT_NE(Label(std::string(kEq) + "LabelText"), "") << "every worn item shows its description";
    // The case's list kind picks which request to read. Both kinds must ask with the "all" flag
    // set.
    const std::string list = LastRequestText(c.listCtg ? "myitem_list" : "myitem_supply_list");
    EXPECT_NE(list.find("\"all_yn\":\"Y\""), std::string::npos) << list;
    if (c.listCtg) {
      EXPECT_NE(list.find("\"ctg\":\"" + std::string(c.listCtg) + "\""), std::string::npos) << list;
    }
  }
  // The rod's detail names its slot, and its own row fills the popup.
  Click("PanelRod");
  EXPECT_NE(LastRequestText("myitem_info").find("\"issue_seq\":\"s-rod\""), std::string::npos);
  EXPECT_EQ(so().SelectItemSlot, "PanelRod");
  EXPECT_EQ(so().SelectItemSeq, "s-rod");
  // Price, icon, name, level and description all come from row 1 of the equipment table, found
  // through "rod1".
  EXPECT_EQ(so().SelectItemRepairCash, "120");
  EXPECT_EQ(so().SelectItemIcon, "rod_icon");
  EXPECT_EQ(Sprite(std::string(kBlock) + "ItemRod"), "rod_icon");
  EXPECT_EQ(Label(std::string(kBlock) + "LabelDesc"), "Oak rod");
  EXPECT_EQ(Label(std::string(kBlock) + "LabelLV"), "5");
  EXPECT_EQ(Label(std::string(kEq) + "LabelText"), "A rod");
  EXPECT_TRUE(On(std::string(kBlock) + "Enchant"));
  EXPECT_FALSE(On(std::string(kEq) + "Button_upcloth"));
  EXPECT_EQ(Sprite(std::string(kBlock) + "SlicedSprite (bg_itemspace)"), "itembox_empty");
  // Clicked right after the rod, so the enchant text and the rod's icon are still shown and have
  // to be hidden by this click.
  Click("PanelHair");
  EXPECT_FALSE(On(std::string(kBlock) + "Enchant"));
  EXPECT_FALSE(On(std::string(kBlock) + "Sprite (Icon_Synth_Star)"));
  EXPECT_FALSE(On(std::string(kBlock) + "ItemRod")) << "one icon at a time";
}

// The accessory's usual 1 of 20 would show the mark. With a count that is no number the mark must
// not be touched, so each text is tried from both starting states. A click that always hid or
// always showed the mark would fail one of them.
TEST_F(SelectInventoryItemTest, AnEmptyOrGarbledDurabilityLeavesTheRepairMark) {
  for (const char* dur : {"", "lots"}) {
    for (bool before : {false, true}) {
      SCOPED_TRACE(std::string("durability \"") + dur + "\", mark " + (before ? "shown" : "hidden"));
      ItemCount::GetInstance()->AccessoryCount = dur;
      Obj(std::string(kBlock) + "Icon_repair")->SetActive(before);
      Click("PanelAccesory");
      EXPECT_EQ(On(std::string(kBlock) + "Icon_repair"), before);
    }
  }
}

// There are two ways to be empty: no id at all, or an id whose HUD icon is hidden. Both end in the
// same popup. No detail is asked for, as there is no item, but the list still is, so that the
// player can pick one.
TEST_F(SelectInventoryItemTest, AnEmptyGroundBaitSlotShowsTheEmptyStateAndStillAsksForTheList) {
  struct Case {
    const char* name;
    const char* holder;
    bool iconShown;
  };
  const Case cases[] = {{"nothing worn", "", true}, {"the HUD icon hidden", "gb1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the second case this is "gb1", and the click itself is expected to clear it.
    useSelectInfo::mGBaitName = c.holder;
    Obj(std::string(kItems) + "PanelGbait/ItemGbait")->SetActive(c.iconShown);
    // Lowered before each case so that the check below sees this click raise it.
    so().g_ClickInventoryEmpty = false;
    EXPECT_EQ(Click("PanelGbait"), V{"myitem_supply_list"});
    EXPECT_EQ(useSelectInfo::mGBaitName, "");
    EXPECT_TRUE(so().g_ClickInventoryEmpty);
    EXPECT_EQ(so().SelectItemID, "");
    for (const char* hidden : {"LabelDesc", "LabelLV", "SpriteGrade", "LabelLVFix", "Sprite (txt_mine)",
                               "SlicedSprite (bg_itemspace)", "Icon_repair", "ItemGbait", "PanelDur/now",
                               "PanelDur/slash", "PanelDur/max"})
      EXPECT_FALSE(On(std::string(kBlock) + hidden)) << hidden;
    for (const char* hidden :
         {"ButtonRepair", "Button_wearoff", "PanelStat/LabelStat0", "PanelStat/LabelStatValue9"})
      EXPECT_FALSE(On(std::string(kEq) + hidden)) << hidden;
    EXPECT_FALSE(On(std::string(kEq) + "Panelrare/Label_rare"));
    EXPECT_EQ(Label(std::string(kEq) + "LabelText"), "");
  }
  // An empty slot reads row 0, whose description is empty too. This checks that the row still
  // holds its own text after the clicks and that the blank popup did not come from changing the
  // table.
  EXPECT_EQ(so().useList[0].Desc, "") << "the tables are never written";
}

// The requests are exactly those of an ordinary float click, so stopping adds none. Both the
// shared flag and the scene's restart flag must drop, or fishing could start again by itself.
TEST_F(SelectInventoryItemTest, AClickStopsAutoFishingWithoutARequest) {
  so().currentAuto = true;
  ingame->AutoFishingRestart = true;
  EXPECT_EQ(Click("PanelFloat"), (V{"myitem_info@27", "myitem_list"}));
  EXPECT_FALSE(so().currentAuto);
  EXPECT_FALSE(ingame->AutoFishingRestart);
}

// Each guide is clicked twice. The first click comes before its condition is met and must change
// nothing. Then the condition is set, and the same click hides the old step and shows the next
// one.
TEST_F(SelectInventoryItemTest, TheGuidesMoveOnFromTheirPanels) {
  const std::string tut = "Tutorial/Camera/";
  struct Case {
    const char* name;
    const char* panel;
    // A pointer to the member, so one loop can raise a different guide flag in each case through
    // `so().*c.flag`.
    bool SharedObject2::*flag;  // nullptr: tutorial step "6" with no bait worn
    std::string from, to;
  };
  const Case cases[] = {
      {"super raid", "PanelBait", &SharedObject2::g_SuperRaidGuide,
       "Anchor_Left/guide_Superraid/guide_Superraid1", "Anchor/guide_Superraid/guide_Superraid2"},
      {"ground bait", "PanelGbait", &SharedObject2::g_GbaitGuide, "Anchor_Left/guide_Gbait/guide_Gbait1",
       "Anchor/guide_Gbait/guide_Gbait2"},
      {"auto fishing", "PanelHair", nullptr, "Anchor_Center/guide_Autofishing2",
       "Anchor/guide_Autofishing/guide_Autofishing3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Obj(tut + c.from)->SetActive(true);
    Click(c.panel);
    EXPECT_TRUE(On(tut + c.from)) << "no guide is switched before its step";
    EXPECT_FALSE(On(tut + c.to));
    if (c.flag) {
      so().*c.flag = true;
    } else {
      // Both parts are needed for this guide: the tutorial index and an empty bait id. Until here
      // the fixture's "bait1" is worn, so the first click could not move it on.
      so().g_CurTutorialIndex = "6";
      FishingSupplyInfo::m_BaitID = "";
    }
    Click(c.panel);
    EXPECT_FALSE(On(tut + c.from));
    EXPECT_TRUE(On(tut + c.to));
  }
}

// Tables may hold a grade as a code or as a name, and both must lead to the same display. The two
// odd spellings of the normal grade are accepted names and must keep working. The codes do not run
// in order of rarity: "1" is legend, "2" is rare and "3" is unique.
TEST_F(SelectInventoryItemTest, GradeCodesAndGradeNamesShowTheSameGrade) {
  struct Case {
    const char* grade;
    const char* name;  // nullptr: the grade name is hidden
    const char* detail;
    const char* icon;
  };
  const Case cases[] = {
      {"0", "Normal", "Detail_icon_normal", "icon_normal"},
      {"grade_nomal", "Normal", "Detail_icon_normal", "icon_normal"},
      {"grade_noraml", "Normal", "Detail_icon_normal", "icon_normal"},
      {"1", "Legend", "Detail_icon_legend", "icon_legend"},
      {"grade_legend", "Legend", "Detail_icon_legend", "icon_legend"},
      {"2", "Rare", "Detail_icon_rare", "icon_rare"},
      {"grade_rare", "Rare", "Detail_icon_rare", "icon_rare"},
      {"3", "Unique", "Detail_icon_unique", "icon_unique"},
      {"grade_unique", "Unique", "Detail_icon_unique", "icon_unique"},
      {"gold", nullptr, "Detail_icon_normal", "itembox_empty"},
      {"", nullptr, "Detail_icon_normal", "itembox_empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("grade \"") + c.grade + "\"");
    // Row 1 is the worn rod's. The click reads the table afresh, so the new grade shows without
    // opening the scene again.
    so().equipList[1].Item_grade = c.grade;
    Click("PanelRod");
    const std::string rare = std::string(kEq) + "Panelrare/Label_rare";
    EXPECT_EQ(On(rare), c.name != nullptr);
    if (c.name) {
      EXPECT_EQ(Label(rare), c.name);
    }
    // An unknown grade hides the name but still gets the normal detail icon, while GetItemGrade
    // below gives itembox_empty for it. The two fallbacks differ.
    EXPECT_EQ(Sprite(std::string(kBlock) + "SpriteGrade"), c.detail);
    EXPECT_EQ(SelectInventoryItem::GetItemGrade(c.grade), c.icon);
  }
}

// No answer arrives between the clicks, so all that identifies the target, namely category, panel
// and sequence, must already belong to the second panel when one does.
TEST_F(SelectInventoryItemTest, ASecondClickBeforeTheAnswersTakesThemToTheNewPanel) {
  Click("PanelRod");
  so().m_SendPacketList.clear();
  engine::Runtime::Get().StepSeconds(0.6);
  engine::Input::Click(Obj(std::string(kItems) + "PanelUpper"));
  Step();
  EXPECT_EQ(so().SelectItemCtg, "6");
  EXPECT_EQ(so().m_IngameInvenObj.get(), Obj(std::string(kItems) + "PanelUpper"));
  EXPECT_EQ(so().SelectItemSeq, "s-upper");
  // A second touch of the same panel within its debounce does nothing.
  so().m_SendPacketList.clear();
  // No time is stepped beyond the frame after the previous click, so this one falls inside the
  // debounce. The list was emptied just before, so any request seen would be its own.
  engine::Input::Click(Obj(std::string(kItems) + "PanelUpper"));
  Step();
  EXPECT_TRUE(Requests().empty());
}

// Covers two take-offs with different shapes. The accessory is emptied by one call. The ground
// bait takes two: the first clears the slot, the selected id and the repair button, and the second
// hides the take-off button, the icon and the text.
TEST_F(SelectInventoryItemTest, TheTakeOffRedrawsEmptyThePopup) {
  IIngameItemPopup& popup = Subsystems::Get<IIngameItemPopup>();
  Click("PanelAccesory");
  ASSERT_TRUE(On(std::string(kEq) + "Button_wearoff"));
  popup.IngameUnWearAcc(*so().m_IngameInvenObj.get());
  EXPECT_EQ(cosSelectInfo::mAccessoryName, "");
  for (const char* button : {"Button_upcloth", "Button_wear", "Button_wearoff", "ButtonRepair"})
    EXPECT_FALSE(On(std::string(kEq) + button)) << button;
  for (const char* hidden : {"LabelDesc", "LabelLV", "SpriteGrade", "ItemAccessory", "PanelDur/now"})
    EXPECT_FALSE(On(std::string(kBlock) + hidden)) << hidden;
  EXPECT_EQ(Sprite(std::string(kBlock) + "SlicedSprite (bg_itemspace)"), "itembox_empty");
  // The name is cleared but the selected sequence stays, so it still tells which accessory was
  // taken off.
  EXPECT_EQ(so().SelectItemSeq, "s-acc");

  Click("PanelGbait");
  ASSERT_TRUE(On(std::string(kEq) + "Button_wearoff"));
  // Held in a variable because both ground bait calls take the same panel.
  GameObject* gbait = Obj(std::string(kItems) + "PanelGbait");
  popup.IngameUnWearGbait(*gbait);
  EXPECT_EQ(useSelectInfo::mGBaitName, "");
  EXPECT_EQ(so().SelectItemID, "");
  EXPECT_FALSE(On(std::string(kEq) + "ButtonRepair"));
  EXPECT_TRUE(On(std::string(kEq) + "Button_wearoff")) << "left to the reset that follows";
  popup.GBaitUnWear(*gbait);
  EXPECT_FALSE(On(std::string(kEq) + "Button_wearoff"));
  EXPECT_FALSE(On(std::string(kBlock) + "ItemGbait"));
  EXPECT_EQ(Label(std::string(kEq) + "LabelText"), "");
}

// Checked without any click: once the scene is open, the shared pointer must already lead to this
// popup's stat panel, or the detail answers would fill rows that the popup does not show.
TEST_F(SelectInventoryItemTest, ThePanelsShareTheStatRowsWithTheDetailAnswers) {
  EXPECT_EQ(so().m_StatePenal.get(), Obj(std::string(kEq) + "PanelStat"));
}

}  // namespace
