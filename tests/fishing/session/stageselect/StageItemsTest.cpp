/*
 * Builds map stage windows from hand-made RegionInfo lists and checks what the player sees: fish
 * name, raid or boss model, enter button or lock, and collection counts. A case puts a list into
 * the Stage component, has it build the window, then reads labels, active flags and models back
 * from the scene by path. The list, the player's level and the raid/boss flags are shared state
 * that outlives one build, so a case sets what it depends on before it builds again. Two cases go
 * through IStagePanel instead, which places ready-made models in the collection grid or in a stage
 * item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interfaces/IStagePanel.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/stageselect/MapStageInfo.h"
#include "fishing/session/stageselect/MonsterFishCheck.h"
#include "fishing/session/stageselect/StageSelectFixture.h"
#include "platform/Log.h"
#include "platform/Models.h"

namespace stageselecttest {
namespace {

// Level 5 is exactly what item 2 of map 1 asks for, so both of that map's stages start open and
// lowering the level by one is enough to lock the second.
class StageItems : public StageSelectTest {
 protected:
  // The base set-up has to run first, because it loads the persistent scene that Open starts from.
  // A failed assertion here makes GoogleTest skip the test body.
  void SetUp() override {
    StageSelectTest::SetUp();
    ASSERT_TRUE(Open("5"));
  }
  /// Four entries: raid fish 1001 to 1004, counts "c<n>"/"m<n>", boss fish black.
  static std::vector<RegionInfo> FourStages() {
    // Entry 1 alone has its raid fish cleared, so it is the one raid fish drawn in colour. No boss
    // fish is cleared.
    std::vector<RegionInfo> list;
    for (int n = 1; n <= 4; ++n)
      list.push_back({.m_StageID = std::to_string(n),
                      .m_RaidFish = std::to_string(1000 + n),
                      .m_CurrCollect = "c" + std::to_string(n),
                      .m_MaxCollect = "m" + std::to_string(n),
                      .m_ClearYN = "N",
                      .m_RaidClearYN = n == 1 ? "Y" : "N"});
    return list;
  }
  // The list must be stored before the call, since ShowStageInfo builds the items from it. Writing
  // it directly takes the place of a region_info answer from the server.
  void Show(int map, std::vector<RegionInfo> list) {
    StageList().m_RegionInfoList = std::move(list);
    StageList().ShowStageInfo(map);
  }
  /// The model under the holder `holder` of item `n` of map `map`, or null.
  static GameObject* Model(int map, int n, const char* holder) {
    // Null stands for a missing holder as well as an empty one. Only the first child is returned,
    // so a case that cares about leftovers has to count the children itself.
    GameObject* h = Obj(ItemPath(map, n) + "/" + holder);
    return h && h->childCount() > 0 ? h->GetChild(0) : nullptr;
  }
  static bool Black(GameObject* model) {
    // The renderer sits on a child that bears the same name as the model's root. Any missing link
    // in the chain gives false, so false means "not shown in black", which includes having no
    // model.
    GameObject* body = model ? model->FindChild(model->name()) : nullptr;
    auto* renderer = body ? body->GetComponent<engine::Renderer>() : nullptr;
    return renderer && renderer->material() && renderer->material()->color == engine::Color{0, 0, 0, 1};
  }
  static GameObject* FishModel(const std::string& file) {
    return GLOBAL::GetFishPrefabData(file, ResourceManagementScheme::RESOURCES);
  }
};

TEST_F(StageItems, EachItemShowsItsRaidFishWithTheEnterButtonOrTheLockByLevel) {
  Show(1, FourStages());
  EXPECT_TRUE(ActiveSelf("UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root1"));
  // Item 1 needs level 1, item 2 level 5: the player is at 5.
  EXPECT_EQ(Text(ItemPath(1, 1) + "/Label_fishname"), "Silver Herring");
  EXPECT_EQ(Text(ItemPath(1, 2) + "/Label_fishname"), "Blue Herring");
  // stage_<n> is the enter button and dont_enter_<map>_<n> the lock, and one is on while the other
  // is off. Fish_Dummy2 holds the raid fish and Fish_Dummy1 the boss fish; a fresh window shows
  // the raid side.
  for (int n : {1, 2}) {
    EXPECT_TRUE(ActiveSelf(ItemPath(1, n) + "/stage_" + std::to_string(n))) << n;
    EXPECT_FALSE(ActiveSelf(ItemPath(1, n) + "/dont_enter_1_" + std::to_string(n))) << n;
    EXPECT_TRUE(ActiveSelf(ItemPath(1, n) + "/Fish_Dummy2")) << n;
    EXPECT_FALSE(ActiveSelf(ItemPath(1, n) + "/Fish_Dummy1")) << n;
  }
  GameObject* raid1 = Model(1, 1, "Fish_Dummy2");
  GameObject* raid2 = Model(1, 2, "Fish_Dummy2");
  ASSERT_NE(raid1, nullptr);
  ASSERT_NE(raid2, nullptr);
  EXPECT_EQ(raid1->name(), "f101_01_01");
  EXPECT_FALSE(Black(raid1));  // raid_clear_yn "Y"
  EXPECT_TRUE(Black(raid2));   // raid_clear_yn "N"
  EXPECT_EQ(raid1->transform.localPosition(), (engine::Vector3{0, 0, 0}));
  // The rewards button carries its own ids as text. Stage counts from 0, so item 2 holds "1",
  // while RaidID is the raid fish of list entry 2, "1002".
  const MapStageInfo* raidPart = Obj(ItemPath(1, 2) + "/Raid_Item")->GetComponent<MapStageInfo>();
  ASSERT_NE(raidPart, nullptr);
  EXPECT_EQ(raidPart->Map, "1");
  EXPECT_EQ(raidPart->Stage, "1");
  EXPECT_EQ(raidPart->RaidID, "1002");

  // One level below item 2's level locks it.
  CharacterInfoEx::Find()->lvl = "4";
  // Building the items again is enough for the new level to count; the screen need not be
  // reopened. 4 is below item 2's 5, which locks it, but still above item 1's 1.
  StageList().CreateStagePenalFish(1);
  EXPECT_FALSE(ActiveSelf(ItemPath(1, 2) + "/stage_2"));
  EXPECT_TRUE(ActiveSelf(ItemPath(1, 2) + "/dont_enter_1_2"));
  EXPECT_TRUE(ActiveSelf(ItemPath(1, 1) + "/stage_1"));
}

// The stage data may number a map's stages out of order: the fish follows the stage's own
// number, the raid id and counts the item's place.
TEST_F(StageItems, TheFishComesFromTheStagesOwnNumberTheCountsFromTheItemsPlace) {
  // The database hands its map out as const, so the cast changes the loaded data in place. That
  // has to happen before Show, which builds from it.
  auto map = XmlDatabase::GetInstance()->GetMapInfo(1);
  ASSERT_NE(map, nullptr);
  auto& stages = std::const_pointer_cast<cMapInfo>(map)->m_TimeStageInfo;
  // After the swap, the first place holds stage number 2 and the second holds number 1. Item 1
  // therefore shows fish 1002, yet keeps raid id 1001 and counts "c1" from list entry 1.
  stages[0]->m_iIndex = 2;
  stages[1]->m_iIndex = 1;
  Show(1, FourStages());
  EXPECT_EQ(Text(ItemPath(1, 1) + "/Label_fishname"), "Blue Herring");
  EXPECT_EQ(Text(ItemPath(1, 2) + "/Label_fishname"), "Silver Herring");
  EXPECT_EQ(Obj(ItemPath(1, 1) + "/Raid_Item")->GetComponent<MapStageInfo>()->RaidID, "1001");
  EXPECT_EQ(Text(ItemPath(1, 1) + "/col_001/Label_IndexNow"), "c1");
  // Item 1 draws entry 2's raid fish with entry 2's flag ("N"); item 2 entry 1's ("Y").
  EXPECT_TRUE(Black(Model(1, 1, "Fish_Dummy2")));
  EXPECT_FALSE(Black(Model(1, 2, "Fish_Dummy2")));
}

// Each case spoils only what item 2 needs, so item 1 also proves that one bad entry does not stop
// the rest of the window.
TEST_F(StageItems, AnItemThatCannotBeBuiltStaysLockedWithNoNameAndNoModel) {
  struct Case {
    const char* name;
    std::vector<RegionInfo> list;
    const char* logged;
  };
  std::vector<RegionInfo> unknownFish = FourStages();
  unknownFish[1].m_RaidFish = "9999";
  // An id that is no number takes the same path as an unknown one and logs the same message.
  std::vector<RegionInfo> notANumber = FourStages();
  notANumber[1].m_RaidFish = "raid";
  // One entry is left, at index 0. Item 2 looks for index 1, which is the number the log message
  // names.
  std::vector<RegionInfo> oneEntry = FourStages();
  oneEntry.resize(1);
  const std::vector<Case> cases = {
      {"fish not in the fish table", unknownFish, "fish \"9999\" is not in the fish table"},
      {"fish index no number", notANumber, "fish \"raid\" is not in the fish table"},
      {"entry missing", oneEntry, "no stage-list entry 1"},
  };
  for (const Case& c : cases) {
    // A good build comes first, so the failing build has a name, a model and an enter button to
    // take away. Without it, the checks below could pass on a window that was never filled.
    Show(1, FourStages());
    ASSERT_NE(Model(1, 2, "Fish_Dummy2"), nullptr) << c.name;
    // Capturing starts after the good build, so the message can only come from the failing one.
    engine::LogCapture log;
    Show(1, c.list);
    EXPECT_TRUE(log.Contains("stage item 2 of map 1 stays locked: " + std::string(c.logged))) << c.name;
    EXPECT_EQ(Text(ItemPath(1, 2) + "/Label_fishname"), "") << c.name;
    EXPECT_TRUE(ActiveSelf(ItemPath(1, 2) + "/dont_enter_1_2")) << c.name;
    EXPECT_FALSE(ActiveSelf(ItemPath(1, 2) + "/stage_2")) << c.name;
    EXPECT_FALSE(ActiveSelf(ItemPath(1, 2) + "/Fish_Dummy1")) << c.name;
    EXPECT_FALSE(ActiveSelf(ItemPath(1, 2) + "/Fish_Dummy2")) << c.name;
    // The neighbour is built as usual.
    EXPECT_EQ(Text(ItemPath(1, 1) + "/Label_fishname"), "Silver Herring") << c.name;
  }
  // The sample data has no third stage on map 1.
  EXPECT_TRUE(ActiveSelf(ItemPath(1, 3) + "/dont_enter_1_3"));
}

TEST_F(StageItems, AGateLevelThatIsNoWholeNumberKeepsTheItemLocked) {
  // The level an item asks for is read from its own label in the scene. Reading "1.5" as 1 would
  // open the stage for this level 5 player, so the whole text has to be a number.
  Obj(ItemPath(1, 1) + "/LabelNowlv")->GetComponent<engine::UILabel>()->text = "1.5";
  engine::LogCapture log;
  Show(1, FourStages());
  EXPECT_TRUE(
      log.Contains("stage item 1 of map 1: the level \"1.5\" is no whole number; the stage stays locked"));
  EXPECT_TRUE(ActiveSelf(ItemPath(1, 1) + "/dont_enter_1_1"));
  EXPECT_FALSE(ActiveSelf(ItemPath(1, 1) + "/stage_1"));
  // Unlike an item that cannot be built, this one still gets its fish name; only entry is refused.
  EXPECT_EQ(Text(ItemPath(1, 1) + "/Label_fishname"), "Silver Herring");
}

TEST_F(StageItems, TheCollectionCountsGoToEachMapsCollectionObjects) {
  // For maps 1 to 6 the number is 5 * (map - 1) + n, so item 2 of map 3 uses col_012 and every
  // fifth number is left out. Map 101 has a naming scheme of its own.
  const std::vector<std::pair<int, std::vector<std::string>>> maps = {
      {1, {"col_001", "col_002", "col_003", "col_004"}},
      {2, {"col_006", "col_007", "col_008", "col_009"}},
      {3, {"col_011", "col_012", "col_013", "col_014"}},
      {4, {"col_016", "col_017", "col_018", "col_019"}},
      {5, {"col_021", "col_022", "col_023", "col_024"}},
      {6, {"col_026", "col_027", "col_028", "col_029"}},
      {101, {"col_101_01", "col_101_02", "col_101_03", "col_101_04"}},
  };
  for (const auto& [map, names] : maps) {
    Show(map, FourStages());
    EXPECT_TRUE(
        ActiveSelf("UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root" + std::to_string(map)))
        << map;
    for (int n = 1; n <= 4; ++n) {
      const std::string collection = ItemPath(map, n) + "/" + names[static_cast<size_t>(n - 1)];
      // "c1" and "m1" are not numbers, so these checks also hold the labels to showing the list's
      // text unparsed.
      EXPECT_EQ(Text(collection + "/Label_IndexNow"), "c" + std::to_string(n)) << collection;
      EXPECT_EQ(Text(collection + "/Label_IndexMax"), "m" + std::to_string(n)) << collection;
    }
  }
  engine::LogCapture log;
  // A map without a window is logged and skipped, even though a filled list is still in place from
  // the loop.
  StageList().ShowStageInfo(7);
  EXPECT_TRUE(log.Contains("ShowStageInfo: map 7 has no stage window"));
}

TEST_F(StageItems, TheBossAndRaidButtonsSwitchOneItemsFish) {
  Show(1, FourStages());
  // Each item has its own flag here: true shows the raid fish, false the boss fish.
  MonsterFishCheck* check = MonsterFishCheck::Find();
  GameObject* raid = Model(1, 1, "Fish_Dummy2");
  ASSERT_NE(raid, nullptr);

  // Each background panel carries the button to the other view: the raid panel leads to the boss,
  // the plain one back to the raid fish.
  Click(ItemPath(1, 1) + "/Panel_bg_raid/Button_Boss");
  EXPECT_FALSE(check->_1Stage);
  EXPECT_TRUE(check->_2Stage);
  EXPECT_EQ(Text(ItemPath(1, 1) + "/Label_fishname"), "Moon Flounder");
  EXPECT_TRUE(ActiveSelf(ItemPath(1, 1) + "/Fish_Dummy1"));
  EXPECT_FALSE(ActiveSelf(ItemPath(1, 1) + "/Fish_Dummy2"));
  GameObject* boss = Model(1, 1, "Fish_Dummy1");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->name(), "f225_11_04");
  EXPECT_TRUE(Black(boss));                     // clear_yn "N"
  // Comparing pointers shows that the same raid model waits in its holder, rather than an equal
  // one built anew.
  EXPECT_EQ(Model(1, 1, "Fish_Dummy2"), raid);  // kept, only hidden

  Click(ItemPath(1, 1) + "/Panel_bg/Button_Raid");
  EXPECT_TRUE(check->_1Stage);
  EXPECT_EQ(Text(ItemPath(1, 1) + "/Label_fishname"), "Silver Herring");
  EXPECT_TRUE(ActiveSelf(ItemPath(1, 1) + "/Fish_Dummy2"));
  EXPECT_FALSE(ActiveSelf(ItemPath(1, 1) + "/Fish_Dummy1"));
  EXPECT_FALSE(Black(Model(1, 1, "Fish_Dummy2")));

  // A rebuilt window starts with raid fish again.
  Click(ItemPath(1, 3) + "/Panel_bg_raid/Button_Boss");
  EXPECT_FALSE(check->_3Stage);
  // The flag is back directly after the press, without waiting for the server's stage list.
  Click(MapButton(1));
  EXPECT_TRUE(check->_3Stage);
}

TEST_F(StageItems, TheRewardsButtonShowsTheListAndAsksForTheItemsRaidFish) {
  Show(1, FourStages());
  // Item 3 has no stage on map 1 and is locked, but its rewards button still works from list entry
  // 3.
  Click(ItemPath(1, 3) + "/Raid_Item");
  EXPECT_TRUE(ActiveSelf("UI Root (2DStageSelect)/Camera/Anchor_Raid/Raid_Item_List"));
  EXPECT_EQ(progress->raidRewardLists, std::vector<std::string>{"1003"});
}

TEST_F(StageItems, CollectionFishFillRowsOfTwoTheLastOddRowHoldingOne) {
  GameObject* grid = Obj(
      "UI Root (CaptureIndex)/Camera/Anchor/Panel/PopupFishlist/Window Root/UIPanel (Clipped View)/UIGrid");
  ASSERT_NE(grid, nullptr);
  // Five fish need three rows, named _1, _3 and _5, with the last half empty. Four fill two rows,
  // _1 and _3, completely.
  for (int count : {5, 4}) {
    engine::DestroyChildren(grid);
    // The grid and the total are handed over through the session, so both must be set before the
    // first fish is placed.
    Session().g_StageIndexBookFishGrid = grid;
    Session().g_StageIndexBookFishCnt = count;
    progress->indexFishComps.clear();
    for (int position = 0; position < count; ++position) {
      GameObject* model = FishModel("f101_01_01");
      ASSERT_NE(model, nullptr);
      // Positions count from 0 and two share a row, so position 1, the one with "N", lands in the
      // second half of the first row and is the black model there.
      Subsystems::Get<IStagePanel>().SetStageIndexBook(position, "1001", position == 1 ? "N" : "Y", *model);
    }
    const int rows = (count + 1) / 2;
    ASSERT_EQ(grid->childCount(), rows) << count;
    for (int r = 0; r < rows; ++r)
      EXPECT_EQ(grid->GetChild(r)->name(), "_" + std::to_string(2 * r + 1)) << count;
    GameObject* first = grid->GetChild(0);
    EXPECT_EQ(first->Child("Button1/LabelName1")->GetComponent<engine::UILabel>()->text, "Silver Herring");
    EXPECT_EQ(first->Child("Button2/LabelName2")->GetComponent<engine::UILabel>()->text, "Silver Herring");
    EXPECT_FALSE(Black(first->Child("Button1/Cube1")->GetChild(0)));
    EXPECT_TRUE(Black(first->Child("Button2/Cube2")->GetChild(0)));
    GameObject* last = grid->GetChild(rows - 1);
    EXPECT_EQ(last->Child("Button2")->activeSelf(), count % 2 == 0) << count;
    // activeSelf reads an object's own flag, so this holds the label to being switched off itself
    // and not merely hidden along with its button.
    EXPECT_EQ(last->Child("Button2/LabelName2")->activeSelf(), count % 2 == 0) << count;
    EXPECT_EQ(last->Child("Button2/Cube2")->activeSelf(), count % 2 == 0) << count;
    EXPECT_EQ(progress->indexFishComps.size(), static_cast<size_t>(count));
    EXPECT_EQ(progress->indexFishComps[1], "1001,N");
  }
}

TEST_F(StageItems, QueuedBossFishGoToTheHolderTheItemShows) {
  Show(1, FourStages());
  // Item 2 is set to its boss side and item 1 stays on the raid side, so the two fish must end up
  // in different holders.
  MonsterFishCheck::Find()->_2Stage = false;
  StageList().CreateStagePenalFishInAssetBundle(1);
  // Queued models arrive over later frames, so the scene has to step before the holders are read.
  for (int i = 0; i < 20; ++i) Step();
  // Map 1's two stages have the boss fish 1005 in the sample data.
  GameObject* first = Model(1, 1, "Fish_Dummy2");
  GameObject* second = Model(1, 2, "Fish_Dummy1");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->name(), "f225_11_04");
  EXPECT_EQ(second->name(), "f225_11_04");
  EXPECT_TRUE(Black(first));
  // Show had already put a raid fish into this holder. A count of one proves that the queued fish
  // replaced it.
  EXPECT_EQ(Obj(ItemPath(1, 1) + "/Fish_Dummy2")->childCount(), 1);

  engine::LogCapture log;
  GameObject* stray = FishModel("f101_01_01");
  // The stage index counts from 0, so 4 means Stage_Item5, which the window lacks. The model was
  // handed over with the call and is destroyed, so it does not stay behind in the scene.
  Subsystems::Get<IStagePanel>().SetStageFish(1, 4, *stray);
  EXPECT_TRUE(stray->destroyed());
  EXPECT_TRUE(log.Contains("Stage_Item5"));
}

}  // namespace
}  // namespace stageselecttest
