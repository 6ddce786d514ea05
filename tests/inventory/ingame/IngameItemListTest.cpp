// The fishing scene's owned-item list on the shipped scene: which owned items become rows, what a
// row shows, the list's clipped panel and scroll reset, and what a tap on a row shows and asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "character/ingame/InvenItemComp.h"
#include "character/lists/MyItemdataSetting.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/CMyItemDetailInfo.h"
#include "data/CConvertKorean.h"
#include "fishing/session/ingame/IngameFixture.h"
#include "inventory/InstallInventory.h"
#include "inventory/grid/ItemGrid.h"
#include "inventory/ingame/InGameListItem.h"
#include "inventory/ingame/IngameListRows.h"
#include "inventory/ingame/SelectInventoryItem.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"

namespace {

using engine::GameObject;
using V = std::vector<std::string>;

// The paths nest. kItems holds the HUD panels that get clicked, kEq is the popup they open, kBlock
// is the item block inside it, and kGrid is the parent of the list's rows. The first three end in
// a slash so that a child's name can follow directly. kView and kGrid name objects themselves, so
// a child would need its own slash.
const std::string kItems = "UI Root (2D)/Camera_ui/Anchor/PanelItem/";
const std::string kEq = "UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq/";
const std::string kBlock = kEq + "Myinfo_itemblock_equip/";
const std::string kView = kEq + "Window Root1/UIPanel (Clipped View)";
const std::string kGrid = kView + "/UIGrid";

// A table row with the columns the list and its rows read.
template <class R>
R TableRow(const char* name, const char* category, const char* icon, const char* price, const char* desc,
           const char* atk = "", const char* model = "") {
  R r;
  r.K_Name = name;
  r.Desc = desc;
  r.Price = price;
  // The table types spell these columns in two ways, and the compiler picks the branch by looking
  // for Item_Icon alone. A type that has Item_Icon must therefore also have Item_Category and
  // Need_level, or the template does not compile for it.
  if constexpr (requires { r.Item_Icon; }) {
    r.Item_Icon = icon;
    r.Item_Category = category;
    // Both branches give the same level, and the tap test expects to read this "4" back from
    // LabelLV.
    r.Need_level = "4";
  } else {
    r.ItemIcon = icon;
    r.ItemCategory = category;
    r.NeedLevel = "4";
  }
  // A column the type lacks is skipped without an error, so an attack value passed for such a
  // table is simply dropped. The same goes for the model below.
  if constexpr (requires { r.Atk; }) r.Atk = atk;
  // The model column also has two spellings, and a type gets whichever one it declares.
  if constexpr (requires { r._3D_Randering; }) r._3D_Randering = model;
  if constexpr (requires { r._3D_Rendering; }) r._3D_Rendering = model;
  return r;
}

// An owned item whose sequence derives from its id: "rod2" gets "seq-rod2". Durability is 10 of
// 50, and the enchant, growth and synthesis values start at zero, so a test changes just the
// fields it is about. `parts` is the category as text and `worn` is "Y" or "N".
MyItemData Item(const std::string& id, const char* parts, const char* worn) {
  MyItemData d;
  d.m_IssueSeq = "seq-" + id;
  d.m_ItemID = id;
  d.m_Parts = parts;
  d.m_CurEquiped = worn;
  d.m_CurDur = "10";
  d.m_MaxDur = "50";
  d.m_ItemGrade = "0";
  d.m_EnchantLev = "0";
  d.m_GrowOrEnch = "E";
  d.m_Growth = "0";
  d.m_Synth_lvl = "0";
  return d;
}

// A supply carries a quantity and no sequence or durability. Its grade is fixed at "2", which the
// row test expects to see as the rare box.
MyItemSupplyData Supply(const char* id, const char* parts, const char* worn, const char* qty) {
  MyItemSupplyData d;
  d.m_ItemID = id;
  d.m_ItemParts = parts;
  d.m_CurEquiped = worn;
  d.m_ItemQty = qty;
  d.m_ItemGrade = "2";
  return d;
}

// Opens the scene with small item tables, then lets a test play both sides: a click on a HUD panel
// chooses the category, the test writes the owned items into `setting`, and ItemAnswer or
// SupplyAnswer draws the list from them. The static helpers read the resulting objects back by
// path or by row.
class IngameItemListTest : public ingametest::IngameTest {
 protected:
  // The scene is opened before the tables are filled and before `setting` is looked up. A failed
  // ASSERT here is fatal, so gtest skips the test body and no test runs with a null `setting`.
  void SetUp() override {
    IngameTest::SetUp();
    InstallInventory();
    Open();
    // The text expected in place of a quantity of "-1".
    CConvertKorean::KoreaHashTable["14"] = "Unlimited";
    SharedObject2& s = so();
    // Row 0 is a filler in each table, so the real rows start at index 1, which is where the hash
    // tables below point.
    s.equipList = {TableRow<EquipInfo>("none", "", "", "0", ""),
                   TableRow<EquipInfo>("Oak rod", "0", "rod_icon", "120", "A rod", "7", "rod_model"),
                   TableRow<EquipInfo>("Ash rod", "0", "rod2_icon", "130", "Another rod"),
                   TableRow<EquipInfo>("Cork float", "4", "float_icon", "40", "A float", "1", "float_model")};
    // Maps an item id to its row index, written as text. "rod1" leads to row 1, the Oak rod.
    // "rod2" and "rod3" share row 2, so two owned items can look alike and still be separate rows
    // named by their ids.
    s.HashTableEquip = {{"rod1", "1"}, {"rod2", "2"}, {"rod3", "2"}, {"float1", "3"}, {"float2", "3"}};
    s.baitList = {TableRow<BaitInfo>("none", "", "", "0", ""),
                  TableRow<BaitInfo>("Worm", "2", "bait_icon", "5", "Bait text")};
    s.HashTableBait = {{"bait1", "1"}};
    // Ground bait and line share this table but not a category: Chum is "3" and Nylon is "1". That
    // lets the supply test check that a line stays out of the ground bait list.
    s.useList = {TableRow<UseInfo>("none", "", "", "0", ""),
                 TableRow<UseInfo>("Chum", "3", "gbait_icon", "15", "Ground bait text"),
                 TableRow<UseInfo>("Nylon", "1", "line_icon", "10", "A line")};
    s.HashTableUse = {{"gb1", "1"}, {"gb2", "1"}, {"line1", "2"}};
    s.costumeList = {
        TableRow<CostumeInfo>("none", "", "", "0", ""),
        TableRow<CostumeInfo>("Cap", "5", "hair_icon", "90", "Cap text", "2", "hair_model"),
        TableRow<CostumeInfo>("Shirt", "6", "upper_icon", "91", "Shirt text", "3", "upper_model"),
        TableRow<CostumeInfo>("Jeans", "7", "pants_icon", "92", "Jeans text", "4", "pants_model"),
        TableRow<CostumeInfo>("Ring", "8", "acc_icon", "93", "Ring text", "5", "acc_model")};
    s.HashTableCos = {{"hair1", "1"}, {"upper1", "2"}, {"pants1", "3"}, {"acc1", "4"}};
    s.skillList = {TableRow<SkillInfo>("none", "", "", "0", ""),
                   TableRow<SkillInfo>("Up", "9", "up_icon", "300", "Up text", "6"),
                   TableRow<SkillInfo>("Down", "10", "down_icon", "301", "Down text", "6"),
                   TableRow<SkillInfo>("Side", "11", "side_icon", "302", "Side text", "6")};
    s.HashTableSkill = {{"up1", "1"}, {"down1", "2"}, {"side1", "3"}};
    setting = MyItemdataSetting::Find();
    ASSERT_NE(setting, nullptr);
  }

  /// Clicks a HUD item panel once its debounce has passed; the requests it sent.
  V Click(const std::string& path) {
    // The wait is longer than the debounce, which still blocks a tap after 0.3 seconds and lets
    // one through after 0.6.
    engine::Runtime::Get().StepSeconds(0.6);
    return Tap(path);
  }
  /// A tap with no wait before it.
  V Tap(const std::string& path) {
    // Emptied first, so that Requests() returns what this tap sent and nothing left from an
    // earlier click or from opening the scene.
    so().m_SendPacketList.clear();
    GameObject* obj = AnyAt(path);
    EXPECT_NE(obj, nullptr) << path;
    if (!obj) return {};
    engine::Input::Click(obj);
    Step();
    return Requests();
  }
  /// The list answers as their handlers hand them on, to the panel clicked last.
  void ItemAnswer() {
    // The answer itself names no panel. It is drawn for m_IngameInvenObj, which a panel click
    // sets, so a test must click a panel before calling this or there is no object to pass.
    Subsystems::Get<IIngameItemPopup>().CreateIngameItemPenal(*so().m_IngameInvenObj.get());
  }
  void SupplyAnswer() {
    Subsystems::Get<IIngameItemPopup>().CreateIngameSupplyPenal(*so().m_IngameInvenObj.get());
  }

  static GameObject* Grid() { return AnyAt(kGrid); }
  // Rows are named by item id and read in child order, so comparing this list checks which items
  // are shown as well as their order.
  static V RowNames() {
    V out;
    for (GameObject* row : Grid()->children()) out.push_back(row->name());
    return out;
  }
  // A missing child is reported here and returned as null. On, Label and Sprite accept null, so
  // the test goes on with a clear failure message instead of crashing.
  static GameObject* Part(GameObject* row, const std::string& child) {
    GameObject* o = row ? row->Child(child) : nullptr;
    EXPECT_NE(o, nullptr) << child;
    return o;
  }
  static bool On(GameObject* o) { return o && o->activeSelf(); }
  static bool On(const std::string& path) { return On(AnyAt(path)); }
  static std::string Label(GameObject* o) {
    auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr;
    // The marker text keeps a missing label apart from one that is there but empty, since several
    // checks expect an empty text.
    return l ? l->text : "<no label>";
  }
  static std::string Label(const std::string& path) { return Label(AnyAt(path)); }
  // Has no null check, unlike the readers: the path must lead to an object with a UILabel.
  static void SetLabel(const std::string& path, const std::string& text) {
    AnyAt(path)->GetComponent<engine::UILabel>()->text = text;
  }
  static std::string Sprite(GameObject* o) {
    auto* s = o ? o->GetComponent<engine::UISprite>() : nullptr;
    return s ? s->spriteName : "<no sprite>";
  }
  static std::string Sprite(const std::string& path) { return Sprite(AnyAt(path)); }

  /// A row of category `ctg` as the builders make it, tagged with the tap data given.
  static GameObject* MakeRow(const char* ctg, const char* id, const char* seq, const char* qty) {
    // The id becomes the row's name. For an item row that is the one place it is kept, because
    // m_ItemID is set for supplies alone.
    GameObject* row = itemgrid::AddBlock(*Grid(), ingamelist::kRowTemplate, std::string(id));
    auto* data = row->AddComponent<InvenItemComp>();
    data->Ctg = ctg;
    // The quantity decides the kind of row. With one, the row is a supply known by its id, and
    // `seq` is not read, so it may be null. Without one, it is an item known by its sequence.
    if (qty) {
      data->m_ItemID = id;
      data->m_Qty = qty;
    } else {
      data->Seq = seq;
      // These two values are what the tap test later expects in the popup's durability labels.
      data->Now = "8";
      data->Max = "60";
    }
    return row;
  }

  // Holds the owned lists that the answers draw from. SetUp fills it in, and a test replaces its
  // lists before each answer.
  MyItemdataSetting* setting = nullptr;
};

// Five owned items go through two categories. Of the rods, rod1 is worn, which leaves rod2 and
// rod3. Of the floats, float2 is worn, which leaves float1. The same owned list serves both
// panels, so the filtering has to happen when the list is drawn.
TEST_F(IngameItemListTest, EachListShowsTheUnwornItemsOfTheCategoryOnShow) {
  setting->m_MyItemList = {Item("rod1", "0", "Y"), Item("rod2", "0", "N"), Item("float1", "4", "N"),
                           Item("rod3", "0", "N"), Item("float2", "4", "Y")};
  // Stands for the price that came with the worn item's detail, and is expected on the repair
  // button after each answer.
  CMyItemDetailInfo::mRepairCost = "350";
  struct Case {
    const char* panel;
    V rows;
  };
  const Case cases[] = {{"PanelRod", {"rod2", "rod3"}}, {"PanelFloat", {"float1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    // Cleared for each case, or the second panel could pass on the price text the first one left
    // behind.
    SetLabel(kEq + "ButtonRepair/Label_gold", "");
    Click(kItems + c.panel);
    EXPECT_FALSE(On(Grid())) << "the click empties and hides the list";
    ItemAnswer();
    EXPECT_EQ(RowNames(), c.rows) << "worn items are never rows";
    EXPECT_TRUE(On(Grid()));
    EXPECT_EQ(Label(kEq + "ButtonRepair/Label_gold"), "350") << "the worn item's repair price";
  }
  // An answer that comes after another panel's click draws for that panel.
  Click(kItems + std::string("PanelRod"));
  // No answer is drawn between the two clicks, so the one that follows must use the float panel
  // and not the rod panel that was clicked first.
  Click(kItems + std::string("PanelFloat"));
  ItemAnswer();
  EXPECT_EQ(RowNames(), V{"float1"});
  // The float panel is still the one on show, and a hair item is not in its category. Nothing
  // matches, so the float1 row drawn just before has to disappear.
  setting->m_MyItemList = {Item("hair1", "5", "N")};
  ItemAnswer();
  EXPECT_EQ(RowNames(), V{}) << "a rebuild drops the old rows even when nothing is listed";
}

// Draws one unworn rod again and again with different fields. The first case turns all the
// optional marks on, and the others turn them off in various ways. The durability cases pin the
// repair mark between 3 of 50, which shows it, and 4 of 50, which does not. Unreadable or empty
// durability shows no mark.
TEST_F(IngameItemListTest, AnItemRowShowsItsRecord) {
  struct Case {
    const char* name;
    const char* dur;
    const char* grade;
    const char* enchant;
    const char* grows;
    const char* synth;
    bool repairMark;
    const char* enchantText;  // nullptr: hidden
    bool growth;
    const char* star;  // nullptr: hidden
    const char* box;
  };
  const Case cases[] = {
      {"worn down", "3", "1", "5", "G", "2", true, "+5", true, "Icon_GlobalSynth2", "itembox_legend"},
      {"sound", "4", "2", "0", "E", "0", false, nullptr, false, nullptr, "itembox_rare"},
      {"no synthesis level", "40", "3", "0", "E", "", false, nullptr, false, nullptr, "itembox_unique"},
      {"unknown grade", "40", "9", "0", "E", "0", false, nullptr, false, nullptr, "itembox_empty"},
      {"garbled durability", "lots", "0", "0", "E", "0", false, nullptr, false, nullptr, "itembox_normal"},
      {"no durability", "", "0", "0", "E", "0", false, nullptr, false, nullptr, "itembox_normal"},
  };
  // One click is enough for all cases, because each answer rebuilds the rows for the panel clicked
  // last.
  Click(kItems + std::string("PanelRod"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyItemData d = Item("rod2", "0", "N");
    d.m_CurDur = c.dur;
    d.m_ItemGrade = c.grade;
    d.m_EnchantLev = c.enchant;
    d.m_GrowOrEnch = c.grows;
    // Set in all cases, even where growth must stay hidden. That shows the labels depend on
    // m_GrowOrEnch being "G" and not on whether a growth value exists.
    d.m_Growth = "12";
    d.m_Synth_lvl = c.synth;
    setting->m_MyItemList = {d};
    ItemAnswer();
    // Fatal on purpose, since the next line reads the first child and must not do so on an empty
    // grid.
    ASSERT_EQ(RowNames(), V{"rod2"});
    GameObject* row = Grid()->children()[0];
    // The lone row must sit at the grid's origin in its natural size, whatever the template or its
    // new parent would otherwise give it.
    EXPECT_EQ(row->transform.localScale(), engine::Vector3::One());
    EXPECT_EQ(row->transform.localPosition(), engine::Vector3{});
    EXPECT_EQ(On(Part(row, "Icon_repair")), c.repairMark);
    EXPECT_EQ(On(Part(row, "Enchant")), c.enchantText != nullptr);
    if (c.enchantText) {
      EXPECT_EQ(Label(Part(row, "Enchant")), c.enchantText);
    }
    EXPECT_EQ(On(Part(row, "Label_num")), c.growth);
    EXPECT_EQ(On(Part(row, "Label_text")), c.growth);
    if (c.growth) {
      EXPECT_EQ(Label(Part(row, "Label_num")), "12");
    }
    EXPECT_EQ(On(Part(row, "Sprite (Icon_Synth_Star)")), c.star != nullptr);
    if (c.star) {
      EXPECT_EQ(Sprite(Part(row, "Sprite (Icon_Synth_Star)")), c.star);
    }
    EXPECT_EQ(Sprite(Part(row, "SlicedSprite (bg_itemspace)")), c.box);
    // The durability text is copied as it came, so "lots" and the empty text appear unchanged even
    // though they cannot be compared as numbers.
    EXPECT_EQ(Label(Part(row, "NowDur")), c.dur);
    EXPECT_EQ(Label(Part(row, "MaxDur")), "50");
    for (const char* shown : {"NowDur", "DurSlash", "MaxDur", "ItemRod"})
      EXPECT_TRUE(On(Part(row, shown))) << shown;
    EXPECT_EQ(Sprite(Part(row, "ItemRod")), "rod2_icon");
    // This component carries what a later tap reads from the row. Its contents must agree with
    // what MakeRow builds by hand, or the tap tests would exercise rows that the builders never
    // make.
    auto* data = row->GetComponent<InvenItemComp>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Ctg, "0");
    EXPECT_EQ(data->Seq, "seq-rod2");
    EXPECT_EQ(data->Now, c.dur);
    EXPECT_EQ(data->Max, "50");
    EXPECT_FALSE(data->m_ItemID.has_value());
  }
}

// Two of the three supplies must be filtered out: gb0 is worn and line1 belongs to another
// category. What remains is gb1, once with an unlimited and once with a counted quantity.
TEST_F(IngameItemListTest, ASupplyRowShowsItsQuantity) {
  struct Case {
    const char* qty;
    const char* shown;
  };
  const Case cases[] = {{"-1", "Unlimited"}, {"25", "25"}};
  Click(kItems + std::string("PanelGbait"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qty);
    setting->m_MyItemSupplyList = {Supply("gb0", "3", "Y", "4"), Supply("gb1", "3", "N", c.qty),
                                   Supply("line1", "1", "N", "3")};
    SupplyAnswer();
    ASSERT_EQ(RowNames(), V{"gb1"});
    GameObject* row = Grid()->children()[0];
    // The quantity borrows the label that holds the slash between the two durability numbers,
    // which is why the number labels on both sides have to be hidden.
    EXPECT_EQ(Label(Part(row, "DurSlash")), c.shown);
    EXPECT_TRUE(On(Part(row, "DurSlash")));
    for (const char* hidden : {"NowDur", "MaxDur", "Label_num", "Label_text"})
      EXPECT_FALSE(On(Part(row, hidden))) << hidden;
    EXPECT_EQ(Sprite(Part(row, "SlicedSprite (bg_itemspace)")), "itembox_rare");
    EXPECT_EQ(Sprite(Part(row, "SpriteGrade")), GlobalFunc::GetGradeDetailIconByGrade("2"));
    EXPECT_EQ(Sprite(Part(row, "ItemGbait")), "gbait_icon");
    auto* data = row->GetComponent<InvenItemComp>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Ctg, "3");
    EXPECT_EQ(data->m_ItemID, "gb1");
    // The raw quantity is kept for the tap, so an unlimited supply still holds "-1" here while its
    // label reads "Unlimited".
    EXPECT_EQ(data->m_Qty, c.qty);
    EXPECT_FALSE(data->Seq.has_value()) << "a supply is named by its id alone";
  }
}

TEST_F(IngameItemListTest, ARowTemplateWithoutAGradeMarkIsFilledWithoutIt) {
  GameObject* row = itemgrid::AddBlock(*Grid(), ingamelist::kRowTemplate, std::string("gb1"));
  // Removed at once and not at the end of the frame, so the part is already gone when the row is
  // filled below.
  engine::DestroyImmediate(Part(row, "SpriteGrade"));
  // Capturing starts after the row has been changed, so the two counts cover what filling the row
  // logs and not the preparation.
  engine::LogCapture log;
  ingamelist::FillSupplyRow(*row, Supply("gb1", "3", "N", "7"), "3");
  EXPECT_EQ(Label(Part(row, "DurSlash")), "7");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(IngameItemListTest, TheClippedListIsPlacedEvenForAnEmptyAnswer) {
  Click(kItems + std::string("PanelRod"));
  GameObject* view = AnyAt(kView);
  // Moved away first, so that the expected position can only come from the answer and not from
  // where the scene placed the view.
  view->transform.SetLocalPosition({1, 2, 3});
  setting->m_MyItemList.clear();
  ItemAnswer();
  EXPECT_TRUE(RowNames().empty());
  EXPECT_TRUE(On(Grid()));
  EXPECT_EQ(view->transform.localPosition(), (engine::Vector3{558, 100, 202.589f}));
  // The region is a centre followed by a size, so the list is clipped to 300 by 175 around the
  // point (11.30548, 19).
  const engine::ClipRegion clip = view->GetComponent<engine::UIPanel>()->baseClipRegion;
  EXPECT_EQ(clip, (engine::ClipRegion{{11.30548f, 19}, {300, 175}}));
}

// Old rows are destroyed at the end of the frame, not at once. If the scroll view measured its
// content while they still existed, it would align to a row about to vanish. The hiding of the
// auto popup marks the moment of the reset: not yet done right after the answer, done after one
// step.
TEST_F(IngameItemListTest, TheSupplyListScrollsBackToItsStartAfterTheFramesDestructions) {
  Click(kItems + std::string("PanelGbait"));
  auto* panel = AnyAt(kItems + "PanelGbait")->GetComponent<SelectInventoryItem>();
  GameObject* automatic = AnyAt(kEq + "LabelText");  // any shown object stands in for the auto popup
  panel->panelPopupAuto = automatic;
  automatic->SetActive(true);
  // A row of the old list far above the new ones: the reset must not see it.
  GameObject* old = itemgrid::AddBlock(*Grid(), ingamelist::kRowTemplate, std::string("old"));
  // At 900 this row would be the top of the content by far, so a reset made too early would push
  // the new rows well below the visible area.
  old->transform.SetLocalPosition({0, 900, 0});
  Grid()->SetActive(true);
  setting->m_MyItemSupplyList = {Supply("gb1", "3", "N", "2"), Supply("gb2", "3", "N", "5")};
  SupplyAnswer();
  EXPECT_TRUE(On(automatic)) << "the reset waits for the end of the frame";
  Step();
  EXPECT_FALSE(On(automatic));
  auto* view = AnyAt(kView)->GetComponent<engine::UIScrollView>();
  ASSERT_NE(view, nullptr);
  const engine::WidgetBounds content = view->bounds();
  const engine::ClipRegion clip = view->panel()->finalClipRegion();
  // Bounds without content have no meaningful top edge, so the comparison below needs this to
  // hold.
  ASSERT_TRUE(content.valid);
  // The top edge of the clip is its centre plus half its height. A centre of 19 and a height of
  // 175, for instance, put it at 19 + 87.5 = 106.5.
  EXPECT_FLOAT_EQ(content.max.y, clip.center.y + clip.size.y / 2) << "the first row sits at the top";
}

// The supply answer leaves a reset waiting for the end of the frame. Destroying the list in that
// same frame means the reset finds nothing to scroll, and it must then stop before it hides the
// auto popup.
TEST_F(IngameItemListTest, AListGoneBeforeTheEndOfTheFrameEndsTheResetQuietly) {
  Click(kItems + std::string("PanelBait"));
  auto* panel = AnyAt(kItems + "PanelBait")->GetComponent<SelectInventoryItem>();
  // This object sits beside "Window Root1" and not under it, so it outlives the list and can still
  // be checked afterwards.
  GameObject* automatic = AnyAt(kEq + "LabelText");
  panel->panelPopupAuto = automatic;
  setting->m_MyItemSupplyList = {Supply("bait1", "2", "N", "3")};
  SupplyAnswer();
  engine::Destroy(AnyAt(kEq + "Window Root1"));
  Step();
  EXPECT_TRUE(On(automatic)) << "nothing is reset for a list that is gone";
}

// Taps one hand-made row per category. Each target is first set to a state the tap must change, or
// to "before" where it must not. Category "11" fills the popup but asks for nothing, and "12",
// which has no icon, changes little beyond the selected id and sequence.
TEST_F(IngameItemListTest, ATapShowsTheRowsItemAndAsksForItsDetail) {
  struct Case {
    const char* ctg;
    const char* id;
    const char* qty;   // nullptr: an item row
    const char* icon;  // nullptr: no icon (a category no row has)
    const char* sprite;
    V buttons;                 // shown
    // Turned on before the tap and expected off after it, which proves that the tap hides the
    // button and does not merely leave it alone.
    const char* hiddenButton;  // nullptr: none
    const char* model;
    const char* repairCash;
    const char* floatName;
    const char* slash;
    const char* text;
    const char* atk;
    V sent;
    // An empty text and nullptr differ here: with "" a request is sent and the slot is emptied,
    // with nullptr no item detail is asked for. The accessory is the one case whose slot is its
    // own id.
    const char* slot;  // the detail request's slot, nullptr: none asked
  };
  const V wearRepair = {"Button_wear", "ButtonRepair"};
  const V wear = {"Button_wear"};
  // clang-format off
  const Case cases[] = {
      {"0", "rod1", nullptr, "ItemRod", "rod_icon", wearRepair, nullptr, "rod_model", "120", "before", "/",
       "A rod", "7", {"myitem_info@27"}, ""},
      {"4", "float1", nullptr, "ItemFloat", "float_icon", wearRepair, nullptr, "before", "40", "float1", "/",
       "A float", "1", {"myitem_info@27"}, ""},
      {"2", "bait1", "-1", "ItemBait", "before", wear, nullptr, "before", "before", "before", "Unlimited",
       "Bait text", "before", {"myitem_supply_info@28"}, nullptr},
      {"3", "gb1", "25", "ItemGbait", "before", wear, "Button_wearoff", "before", "15", "before", "25",
       "Ground bait text", "before", {"myitem_supply_info@28"}, nullptr},
      {"1", "line1", "6", "ItemFishinggut", "before", wear, nullptr, "before", "10", "before", "6", "A line",
       "before", {"myitem_supply_info@28"}, nullptr},
      {"5", "hair1", nullptr, "ItemHair", "hair_icon", wearRepair, nullptr, "hair_model", "90", "before", "/",
       "Cap text", "2", {"myitem_info@27"}, ""},
      {"6", "upper1", nullptr, "ItemUpper", "upper_icon", wearRepair, nullptr, "upper_model", "91", "before",
       "/", "Shirt text", "3", {"myitem_info@27"}, ""},
      {"7", "pants1", nullptr, "ItemPants", "pants_icon", wearRepair, nullptr, "pants_model", "92", "before",
       "/", "Jeans text", "4", {"myitem_info@27"}, ""},
      {"8", "acc1", nullptr, "ItemAccessory", "acc_icon", wearRepair, "Button_wearoff", "before", "93",
       "before", "/", "Ring text", "5", {"myitem_info@27"}, "acc1"},
      {"9", "up1", nullptr, "ItemSkill", "up_icon", {}, nullptr, "before", "300", "before", "/", "Up text", "6",
       {"myitem_info@27"}, ""},
      {"10", "down1", nullptr, "ItemSkill", "down_icon", {}, nullptr, "before", "301", "before", "/",
       "Down text", "6", {"myitem_info@27"}, ""},
      {"11", "side1", nullptr, "ItemSkill", "side_icon", {}, nullptr, "before", "302", "before", "/",
       "Side text", "6", {}, nullptr},
      {"12", "other1", nullptr, nullptr, nullptr, {}, nullptr, "before", "before", "before", "before", "before",
       "before", {}, nullptr},
  };
  // clang-format on
  const char* icons[] = {"ItemRod",  "ItemFloat", "ItemBait",  "ItemGbait",     "ItemFishinggut",
                         "ItemHair", "ItemUpper", "ItemPants", "ItemAccessory", "ItemSkill"};
  const char* buttons[] = {"Button_wear", "ButtonRepair", "Button_wearoff", "Button_upcloth"};
  Click(kItems + std::string("PanelRod"));
  // The panel click hid the grid and no answer is drawn in this test, so the grid has to be shown
  // by hand.
  Grid()->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("category ") + c.ctg);
    GameObject* row = MakeRow(c.ctg, c.id, "seq-row", c.qty);
    Step();
    // What a tap leaves alone keeps these.
    SharedObject2& s = so();
    s.SelectItemCtg = s.selectItem3DPrefab = s.SelectItemRepairCash = s.SelectFloatName = "before";
    s.SelectItemQty = "before";
    // Differs from both slots the cases expect, the empty one and "acc1", so a match must come
    // from the tap.
    s.SelectItemSlot = "none";
    // All ten icons start shown, so a tap has to hide the nine that are not its own, and all ten
    // for the category without an icon.
    for (const char* icon : icons) {
      AnyAt(kBlock + icon)->SetActive(true);
      AnyAt(kBlock + icon)->GetComponent<engine::UISprite>()->spriteName = "before";
    }
    // Starting hidden proves that a tap shows the buttons it needs. Button_upcloth is in no case's
    // list, so it must stay hidden throughout.
    for (const char* button : buttons) AnyAt(kEq + button)->SetActive(false);
    if (c.hiddenButton) AnyAt(kEq + c.hiddenButton)->SetActive(true);
    for (const char* label : {"PanelDur/now", "PanelDur/slash", "PanelDur/max", "LabelDesc", "LabelLV"}) {
      AnyAt(kBlock + label)->SetActive(false);
      SetLabel(kBlock + label, "before");
    }
    SetLabel(kEq + "LabelText", "before");
    auto* tapped = row->GetComponent<InGameListItem>();
    // Supply rows have no attack value to give, and for them this text must survive the tap.
    tapped->Operand.Atk = "before";

    // Path() starts with a slash while the paths used for lookup do not, so the first character is
    // dropped.
    EXPECT_EQ(Click(row->Path().substr(1)), c.sent);
    EXPECT_EQ(s.SelectItemID, c.id);
    EXPECT_EQ(s.prevEquipItemName, c.id);
    // A supply tap must clear the sequence. The bait case follows an item case that left "seq-row"
    // there, so a tap that merely skipped the field would fail.
    EXPECT_EQ(s.SelectItemSeq, c.qty ? "" : "seq-row");
    for (const char* label : {"PanelDur/now", "PanelDur/slash", "PanelDur/max", "LabelDesc", "LabelLV",
                              "SpriteGrade", "Sprite (txt_mine)"})
      EXPECT_TRUE(On(kBlock + label)) << label;
    for (const char* icon : icons)
      EXPECT_EQ(On(kBlock + icon), c.icon && std::string(c.icon) == icon) << icon;
    if (c.icon) {
      EXPECT_EQ(Sprite(kBlock + c.icon), c.sprite);
    }
    for (const char* button : buttons) {
      const bool shown = std::find(c.buttons.begin(), c.buttons.end(), button) != c.buttons.end();
      EXPECT_EQ(On(kEq + button), shown) << button;
    }
    EXPECT_EQ(s.SelectItemCtg, c.icon ? c.ctg : "before");
    EXPECT_EQ(s.selectItem3DPrefab, c.model);
    EXPECT_EQ(s.SelectItemRepairCash, c.repairCash);
    EXPECT_EQ(s.SelectFloatName, c.floatName);
    // The selection keeps the raw quantity. For bait1 that is "-1", although the label checked
    // below reads "Unlimited".
    EXPECT_EQ(s.SelectItemQty, c.qty && c.icon ? c.qty : "before");
    EXPECT_EQ(Label(kBlock + "PanelDur/slash"), c.slash);
    EXPECT_EQ(Label(kEq + "LabelText"), c.text);
    EXPECT_EQ(tapped->Operand.Atk, c.atk);
    if (c.icon) {
      EXPECT_EQ(Label(kBlock + "PanelDur/now"), c.qty ? "" : "8");
      EXPECT_EQ(Label(kBlock + "PanelDur/max"), c.qty ? "" : "60");
      // A supply's icon waits for its answer, but the selection names the table's sprite at once.
      const std::map<std::string, std::string> supplyIcons = {
          {"bait1", "bait_icon"}, {"gb1", "gbait_icon"}, {"line1", "line_icon"}};
      EXPECT_EQ(s.SelectItemIcon, c.qty ? supplyIcons.at(c.id) : c.sprite);
      EXPECT_EQ(Label(kBlock + "LabelLV"), "4");
    }
    if (c.slot) {
      EXPECT_EQ(s.SelectItemSlot, c.slot);
      EXPECT_NE(LastRequestText("myitem_info").find("\"issue_seq\":\"seq-row\""), std::string::npos);
    }
    if (c.qty && !c.sent.empty()) {
      const std::string asked = LastRequestText("myitem_supply_info");
      EXPECT_NE(asked.find(std::string("\"item_id\":\"") + c.id + "\""), std::string::npos) << asked;
    }
    // Removed at once, so the next case starts with its own row alone in the grid and with no wait
    // left over from this tap.
    engine::DestroyImmediate(row);
  }
}

// Counting from the first accepted tap, the second comes at 0.3 seconds and is dropped, and the
// third comes at 0.6 and passes. If the dropped tap restarted the wait, the third would be just
// 0.3 seconds after it and would be dropped too. Tap is used for both because Click would wait out
// the debounce itself.
TEST_F(IngameItemListTest, ASecondTapInsideTheDebounceIsDropped) {
  Click(kItems + std::string("PanelRod"));
  Grid()->SetActive(true);
  GameObject* row = MakeRow("0", "rod1", "seq-1", nullptr);
  Step();
  const std::string path = row->Path().substr(1);
  EXPECT_EQ(Click(path), V{"myitem_info@27"});
  engine::Runtime::Get().StepSeconds(0.3);
  EXPECT_EQ(Tap(path), V{});
  engine::Runtime::Get().StepSeconds(0.3);
  EXPECT_EQ(Tap(path), V{"myitem_info@27"}) << "the dropped tap does not extend the wait";
}

// The guide's second step closes when both conditions hold: the guide is running and the tapped
// row is bait. The other two cases break one condition each, bait outside the guide and ground
// bait inside it, and must leave the step shown.
TEST_F(IngameItemListTest, ABaitTapMovesTheSuperRaidGuideOn) {
  const std::string guide = "Tutorial/Camera/Anchor/guide_Superraid/guide_Superraid2";
  struct Case {
    const char* ctg;
    const char* id;
    bool guideRuns;
    bool hidden;
  };
  const Case cases[] = {{"2", "bait1", true, true}, {"2", "bait1", false, false}, {"3", "gb1", true, false}};
  Click(kItems + std::string("PanelBait"));
  Grid()->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.guideRuns ? " in the guide" : ""));
    so().g_SuperRaidGuide = c.guideRuns;
    // Shown again for each case, because the first one hides it.
    AnyAt(guide)->SetActive(true);
    GameObject* row = MakeRow(c.ctg, c.id, nullptr, "3");
    Step();
    Click(row->Path().substr(1));
    EXPECT_EQ(On(guide), !c.hidden);
    engine::DestroyImmediate(row);
  }
}

// A static function on text alone, so no scene is needed. It recognises the names of two grades
// and gives icon_normal for the rest, codes included. SelectInventoryItem has a function of the
// same name that gives icon_rare for "2", so the two cannot replace each other.
TEST(InGameListItemGrade, NamesTheSmallIconOfAGrade) {
  const std::pair<const char*, const char*> cases[] = {{"grade_rare", "icon_rare"},
                                                       {"grade_unique", "icon_unique"},
                                                       {"grade_legend", "icon_normal"},
                                                       {"2", "icon_normal"},
                                                       {"", "icon_normal"}};
  for (const auto& [grade, icon] : cases) EXPECT_EQ(InGameListItem::GetItemGrade(grade), icon) << grade;
}

}  // namespace
