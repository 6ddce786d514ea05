// The book's fish list and the stage screen's collection popup: the cells in rows of two, the
// names or the secret text, the silhouettes, the turned models and a fish the table lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets/AssetLoad.h"
#include "core/interfaces/ICollectionBook.h"
#include "core/interfaces/Subsystems.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "progress/collection/CollectionBookFixture.h"
#include "progress/collection/fishlist/IndexBookSetFish.h"
#include "progress/collection/fishlist/indexFishComp.h"

namespace collectiontest {
namespace {

using Texts = std::vector<std::string>;

// Builds the path of the cell that shows fish number index, counted from 0. Integer division pairs
// the cells and names a row after its first one: index 3 gives 3 / 2 * 2 + 1 = 3 and side 2, so
// "_3/Button2", with "LabelName2" and "Cube2" below it. A part other than "label" or "holder"
// yields the button itself.
std::string Cell(int index, const std::string& part = "") {
  const int row = index / 2 * 2 + 1;
  const std::string side = index % 2 == 0 ? "1" : "2";
  std::string path = kFishGrid + "/_" + std::to_string(row) + "/Button" + side;
  if (part == "label") return path + "/LabelName" + side;
  if (part == "holder") return path + "/Cube" + side;
  return path;
}

using FishList = CollectionBookTest;

TEST_F(FishList, RowsOfTwoTheLastOddCellHiddenAndTheCountsShown) {
  // Four fish fill both rows and three leave the cell at index 3 over. The second pass opens the
  // list again after the first, so it also shows that no earlier rows stay behind.
  for (int count : {4, 3}) {
    std::vector<json> fish;
    // Only the first fish is caught, so the caught count is 1 in both passes. The third is a
    // different fish, which lets the name check on index 2 notice a shifted cell.
    for (int i = 0; i < count; ++i) fish.push_back(Fish(i == 2 ? "1003" : "1001", i == 0 ? "Y" : "N"));
    so().m_IndexBookName = "Harbor Shallows";
    OpenFishList("col_000", fish);
    EXPECT_EQ(Children(kFishGrid), (Texts{"_1", "_3"})) << count;
    EXPECT_EQ(ShownSelf(Cell(3)), count == 4) << count;
    // activeSelf reads an object's own flag, which hiding the parent button would not change, so
    // the label and the holder have to be switched off themselves.
    EXPECT_EQ(At(Cell(3, "label"))->activeSelf(), count == 4) << count;
    EXPECT_EQ(At(Cell(3, "holder"))->activeSelf(), count == 4) << count;
    EXPECT_EQ(Text(kFishList + "/PanelPopupName/LabelName"), "Harbor Shallows");
    EXPECT_EQ(Text(kFishList + "/PanelFishValue/LabelNowFish"), "1");
    EXPECT_EQ(Text(kFishList + "/PanelFishValue/LabelMaxfish"), std::to_string(count));
    EXPECT_FALSE(ShownSelf(kCover)) << count;
    EXPECT_EQ(so().m_CollectionFishCnt, 0) << count;
    EXPECT_EQ(Text(Cell(2, "label")), "Stone Cod");
    auto* comp = At(Cell(1))->GetComponent<indexFishComp>();
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->id, "1001");
    EXPECT_EQ(comp->collect, "N");
  }
}

// The secret name needs both "N" and the legend collection, while the black model depends on "N"
// alone: in col_000 an uncaught fish is black but keeps its name.
TEST_F(FishList, AnUncaughtFishIsBlackAndSecretOnlyInAHiddenCollection) {
  struct Case {
    const char* collection;
    const char* collected;
    const char* name;
    bool black;
  };
  // Only "Y" counts as caught and only "N" is drawn black.
  const Case cases[] = {
      {"col_legend_01", "N", "Secret", true},          {"col_legend_01", "Y", "Silver Herring", false},
      {"col_legend_01", "X", "Silver Herring", false}, {"col_000", "N", "Silver Herring", true},
      {"col_000", "Y", "Silver Herring", false},       {"col_000", "", "Silver Herring", false},
  };
  for (const Case& c : cases) {
    OpenFishList(c.collection, {Fish("1001", c.collected)});
    const std::string what = std::string(c.collection) + " \"" + c.collected + "\"";
    EXPECT_EQ(Text(Cell(0, "label")), c.name) << what;
    engine::GameObject* model = ModelIn(Cell(0, "holder"));
    ASSERT_NE(model, nullptr) << what;
    EXPECT_EQ(Black(model), c.black) << what;
    EXPECT_EQ(Text(kFishList + "/PanelFishValue/LabelNowFish"), std::string(c.collected) == "Y" ? "1" : "0");
  }
}

// The second fish has another model and serves as the control: its holder must stay exactly at
// zero, while the turned ones are compared with a small tolerance.
TEST_F(FishList, TheThreeTurnedModelsTurnTheirHolder) {
  // 1005, 1007 and 1008 are f225_11_04, f226_11_05 and f167_11_04.
  OpenFishList("col_000", {Fish("1005", "Y"), Fish("1001", "Y"), Fish("1007", "Y"), Fish("1008", "Y")});
  for (int i : {0, 2, 3}) {
    const engine::Vector3 angles = At(Cell(i, "holder"))->transform.localEulerAngles();
    EXPECT_NEAR(angles.y, 90, 0.01) << i;
    EXPECT_NEAR(angles.z, 270, 0.01) << i;
  }
  EXPECT_EQ(At(Cell(1, "holder"))->transform.localEulerAngles(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(ModelIn(Cell(0, "holder"))->name(), "f225_11_04");
}

// One id is a number without a row, the other no number at all, and both give the same warning.
// The fish that remain close up: 1002 is fourth in the answer but takes index 1, so one row is
// enough. The total still counts the whole answer, 4.
TEST_F(FishList, AFishTheTableLacksIsLeftOutAndTheListStillFinishes) {
  engine::LogCapture log;
  OpenFishList("col_000", {Fish("1001", "Y"), Fish("9999", "N"), Fish("x", "N"), Fish("1002", "N")});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not in the fish table"), 2);
  EXPECT_EQ(Children(kFishGrid), Texts{"_1"});
  EXPECT_EQ(Text(Cell(1, "label")), "Blue Herring");
  EXPECT_FALSE(ShownSelf(kCover));
  EXPECT_EQ(so().m_CollectionFishCnt, 0);
  EXPECT_EQ(Text(kFishList + "/PanelFishValue/LabelMaxfish"), "4");
}

TEST_F(FishList, ListedFishSwimWhenTheListShowsAgainAndKeepScaleOne) {
  OpenFishList("col_000", {Fish("1001", "Y"), Fish("1002", "N")});
  auto* book = IndexBookSetFish::Find();
  ASSERT_EQ(book->m_IndexBookFishList.size(), 2u);
  engine::GameObject* model = ModelIn(Cell(1, "holder"));
  auto* animation = model->GetComponent<engine::Animation>();
  // Stopped first, so that the final check cannot pass on the swim started when the list was
  // opened.
  animation->Stop();
  // A foreign scale is forced on the model, and a single frame has to bring it back to one.
  model->transform.SetLocalScale({2, 2, 2});
  engine::Runtime::Get().Step();
  EXPECT_EQ(model->transform.localScale(), engine::Vector3::One());
  // No frame passes between hiding and showing, so the swim has to be playing as soon as the list
  // is active again.
  At(kFishList)->SetActive(false);
  At(kFishList)->SetActive(true);
  EXPECT_TRUE(animation->IsPlaying("f102_01_02_fishswim"));
}

TEST_F(FishList, TheStagePopupTakesItsTitleAndCountsFromTheCollectionsInfo) {
  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_stage"));
  engine::Runtime::Get().StepFrames(5);
  // Drops what loading the scene sent, so that the texts taken below come from the click alone.
  so().m_SendPacketList.clear();
  const std::string col =
      "UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root1/Panel/UIPanel (Clipped View)1/UIGrid/"
      "Stage_Item1/col_001";
  Click(col, "ClickStageIndexBook");
  EXPECT_EQ(TakeSentTexts(), Texts{R"({"category":"Fnd","req_id":"collection_status","char_id":"c1",)"
                                   R"("collection_id":"col_001","need_info":"Y"})"});
  const std::string popup = "UI Root (CaptureIndex)/Camera/Anchor/Panel/PopupFishlist";
  // Opened before the answer, so the check for missing scene objects covers both the filling and
  // the frames after it.
  engine::LogCapture log;
  Answer(
      "collection_status_ok",
      {{"collection_status", {Fish("1001", "Y"), Fish("9999", "N"), Fish("1007", "N")}},
       {"collection_info",
        {{"collection_nm", "col_001_nm"}, {"curr_collect", "5"}, {"max_collect", "9"}, {"can_reward", "N"}}}},
      eScene::SCENE_STAGE_INFO);
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(Text(popup + "/PanelPopupName/LabelName"), "Pier Regulars");
  // The list holds three fish, one of them caught, so 5 and 9 can only come from collection_info.
  EXPECT_EQ(Text(popup + "/PanelFishValue/LabelNowFish"), "5");
  EXPECT_EQ(Text(popup + "/PanelFishValue/LabelMaxfish"), "9");
  EXPECT_TRUE(so().g_StageIndexBook);
  // Two of the three listed fish are in the table, and only those are waited for. The flag stays
  // up until their models are in place, which the frames below allow for.
  EXPECT_EQ(so().g_StageIndexBookFishCnt, 2);
  engine::Runtime::Get().StepFrames(20);
  const std::string grid = popup + "/Window Root/UIPanel (Clipped View)/UIGrid";
  EXPECT_EQ(Children(grid), Texts{"_1"});
  EXPECT_EQ(Text(grid + "/_1/Button2/LabelName2"), "Ghost Ray");
  EXPECT_FALSE(ShownSelf(popup + "/Window Root/UIPanel (Window)/Front_Fake_Fish"));
  EXPECT_FALSE(so().g_StageIndexBook);
  EXPECT_EQ(log.Count("missing scene object"), 0);

  // A list of fish the table lacks leaves nothing waiting for a model.
  Answer("collection_status_ok", {{"collection_status", {Fish("9999", "N")}}}, eScene::SCENE_STAGE_INFO);
  EXPECT_FALSE(so().g_StageIndexBook);
  EXPECT_FALSE(ShownSelf(popup + "/Window Root/UIPanel (Window)/Front_Fake_Fish"));
}

}  // namespace
}  // namespace collectiontest
