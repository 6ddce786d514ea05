/*
 * Runs the fish queues of four screens over engine frames: the collection book, the stage
 * collection book, the aquarium and the stage panel. A test creates the object its screen needs,
 * sets the batch count or flag in the shared session object, feeds entries to the loader and only
 * then starts the list. Callbacks on the fakes record which fish arrives with which index, while
 * stepping the engine moves the queue on. The end of a batch is read from the same shared counts
 * and flags and from the loader's own indices, which have to return to their start values before
 * another batch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets/ModelFixture.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"

using engine::GameObject;

namespace {

// Writes five loadable fish before each test. The name f999_99_99 is not among them, which gives
// the missing-model test its failing load.
class FishQueues : public testenv::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    for (const char* fish : {"f101_01_01", "f102_01_02", "f103_02_01", "f104_02_03", "f225_11_04"})
      WriteFish(fish);
  }
  // A grid under a scroll view, as the book screens have it.
  GameObject* MakeGrid(const std::string& name) {
    // The result is the inner object: for "FishGrid" the scroll view is named "FishGrid view" and
    // the grid hangs below it.
    GameObject* view = GameObject::Create(name + " view");
    view->AddComponent<engine::UIScrollView>();
    GameObject* grid = GameObject::Create(name, view);
    grid->AddComponent<engine::UIGrid>();
    return grid;
  }
};

// The feed order differs from both name order and the order in which the models were written, so
// the arrivals can match it only by following the queue.
TEST_F(FishQueues, TheCollectionBookLoadsOneFishAtATimeInQueueOrder) {
  GameObject::Create("IndexBookSetFish");
  GameObject* placeholder = MakePath(FishLoadQueues::kIndexBookPlaceholder);
  GameObject* grid = MakeGrid("FishGrid");
  so.g_CollectionFishGrid = grid;
  // Has to equal the number of entries fed below; the wait loop ends when it has fallen back to 0.
  so.m_CollectionFishCnt = 3;
  // Lets the new grid live through a frame before the counter is attached, so a layout done in
  // that frame is not counted.
  Step();
  int repositions = 0;
  grid->GetComponent<engine::UIGrid>()->onReposition = [&] { ++repositions; };
  struct Arrival {
    std::string fish;
    int index;
    long long frame;
  };
  std::vector<Arrival> arrivals;
  progress->setIndexBookFish = [&](GameObject& f, int index, const std::string&, const std::string&,
                                   const std::string& id) {
    // Down while a fish is handed over, and expected up again once the batch has finished.
    EXPECT_FALSE(loader->m_LoaFishObj);
    // Entries are fed as id0, id1 and id2, so a mismatch here means that data of one entry was
    // delivered with the fish of another.
    EXPECT_EQ(id, "id" + std::to_string(index));
    arrivals.push_back({f.name(), index, engine::Time::frameCount()});
  };
  loader->SetCollectionFishData("f103_02_01", "Y", "id0");
  loader->SetCollectionFishData("f101_01_01", "N", "id1");
  loader->SetCollectionFishData("f225_11_04", "Y", "id2");
  EXPECT_TRUE(loader->m_CheckIndexBook);
  EXPECT_TRUE(arrivals.empty());  // feeders start nothing
  loader->LoadCollectionFishList();
  // A repeated start before any frame has run must not load an entry twice; the check for exactly
  // three arrivals covers this.
  loader->LoadCollectionFishList();
  // The limit of 60 frames turns a stalled queue into a failed check instead of an endless loop.
  for (int frame = 0; frame < 60 && so.m_CollectionFishCnt != 0; ++frame) Step();

  ASSERT_EQ(arrivals.size(), 3u);
  const char* order[] = {"f103_02_01", "f101_01_01", "f225_11_04"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(arrivals[i].fish, order[i]);
    EXPECT_EQ(arrivals[i].index, i);
    if (i) {
      // At least one whole frame lies between two fish: after an arrival in frame 10 the next may
      // come in frame 12, not 11.
      EXPECT_GT(arrivals[i].frame, arrivals[i - 1].frame + 1);
    }
  }
  // The batch is in: the grid is laid out and every fish swims; the placeholder goes a second later.
  EXPECT_EQ(so.m_CollectionFishCnt, 0);
  EXPECT_EQ(loader->m_CollectionFihsIndex, 0);
  for (const IndexBookFishData& entry : loader->m_IndexBookFishDataList) {
    EXPECT_TRUE(
        entry.m_FishObj->GetComponent<engine::Animation>()->IsPlaying(entry.m_FishName + "_fishswim"));
  }
  EXPECT_TRUE(placeholder->activeSelf());
  EXPECT_TRUE(loader->m_CheckIndexBook);
  // 0.9 and then 0.2 seconds put one check on each side of the one-second delay.
  engine::Runtime::Get().StepSeconds(0.9);
  EXPECT_TRUE(placeholder->activeSelf());
  engine::Runtime::Get().StepSeconds(0.2);
  EXPECT_FALSE(placeholder->activeSelf());
  EXPECT_GT(repositions, 0);
  // Completion has two stages: the count and index reset at once, but the entries and the check
  // flag last until the placeholder goes.
  EXPECT_TRUE(loader->m_IndexBookFishDataList.empty());
  EXPECT_FALSE(loader->m_CheckIndexBook);
  EXPECT_TRUE(loader->m_LoaFishObj);
}

TEST_F(FishQueues, ACollectionBatchWithoutACountNeverCompletes) {
  GameObject::Create("IndexBookSetFish");
  GameObject* placeholder = MakePath(FishLoadQueues::kIndexBookPlaceholder);
  so.m_CollectionFishCnt = 0;
  loader->SetCollectionFishData("f101_01_01", "Y", "1001");
  loader->LoadCollectionFishList();
  // Three seconds is well past the one-second delay of a completed batch, so the placeholder is
  // not merely late.
  engine::Runtime::Get().StepSeconds(3);
  EXPECT_TRUE(placeholder->activeSelf());
  EXPECT_TRUE(loader->m_CheckIndexBook);
  // The fish was taken from the queue, but without completion the index is not set back to 0.
  EXPECT_EQ(loader->m_CollectionFihsIndex, 1);
}

TEST_F(FishQueues, TheStageCollectionBookCompletesAfterTheLastIndexOfItsBatch) {
  GameObject::Create("Stage");
  const char* files[] = {"f101_01_01", "f102_01_02", "f103_02_01", "f104_02_03"};
  // The feeder gets only an id, so the file name has to come from this database: "1003" leads to
  // f103_02_01.
  for (int i = 0; i < 4; ++i) {
    auto info = std::make_shared<cFishInfo>();
    info->m_iIndex = 1001 + i;
    info->m_sFileName = engine::OptText(files[i]);
    XmlDatabase::GetInstance()->AddFishInfo(info);
  }
  struct Case {
    const char* what;
    std::vector<int> indexes;
    bool completes;
  };
  // With a count of 4 the last entry must carry index 3. In the second case index 3 comes third
  // and the batch stays open, although all four fish are placed.
  for (const Case& c : std::vector<Case>{{"indexes 0 to 3", {0, 1, 2, 3}, true},
                                         {"the last record carries index 2", {0, 1, 3, 2}, false}}) {
    SCOPED_TRACE(c.what);
    GameObject* placeholder = MakePath(FishLoadQueues::kStageIndexBookPlaceholder);
    // MakePath reuses objects it finds, so the placeholder can come back hidden by the first case.
    placeholder->SetActive(true);
    so.g_StageIndexBookFishGrid = MakeGrid("StageGrid");
    so.g_StageIndexBookFishCnt = 4;
    so.g_StageIndexBook = true;
    std::vector<std::string> placed;
    session->setStageIndexBook = [&](int index, const std::string& id, const std::string&, GameObject& f) {
      placed.push_back(std::to_string(index) + ":" + id + ":" + f.name());
    };
    for (int i = 0; i < 4; ++i) loader->SetStageFishIndexData("Y", std::to_string(1001 + i), c.indexes[i]);
    loader->LoadStageIndexBookFishList();
    Step(30);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0], std::to_string(c.indexes[0]) + ":1001:f101_01_01");
    // Placement follows feed order and not index order: the second case ends with
    // "2:1004:f104_02_03".
    EXPECT_EQ(placed[3], std::to_string(c.indexes[3]) + ":1004:f104_02_03");
    EXPECT_EQ(!placeholder->activeSelf(), c.completes);
    EXPECT_EQ(so.g_StageIndexBook, !c.completes);
    EXPECT_EQ(loader->m_CheckStageIndexBook, !c.completes);
    EXPECT_EQ(so.g_StageIndexBookFishCnt, c.completes ? 0 : 4);
  }
}

TEST_F(FishQueues, AnAquariumBatchShowsItsFishAndStartsTheNextBatchFromTwo) {
  GameObject::Create("AquaManager");
  std::vector<int> indexes;
  aquarium->setAquaFish = [&](GameObject& f, int index, const std::string&, const std::string&,
                              const std::string&, int) {
    f.SetActive(false);  // the tank keeps its fish hidden until the batch is in
    indexes.push_back(index);
  };
  so.g_IsAquarium = true;
  for (const char* fish : {"f101_01_01", "f102_01_02", "f103_02_01", "f104_02_03", "f225_11_04"}) {
    loader->SetAquaFishData(fish, "1", "30", 0);
  }
  loader->LoadAquaFishList();
  Step(40);
  EXPECT_EQ(indexes, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_FALSE(so.g_IsAquarium);
  EXPECT_FALSE(loader->m_CheckAqua);
  // One below the first number handed out, so the next batch starts from 2 again.
  EXPECT_EQ(loader->m_FishAddIndex, 1);
  EXPECT_EQ(loader->m_AquaIndex, 0);
  EXPECT_TRUE(loader->m_AquaFishObjList.empty());
  // The fake switched each fish off on arrival; finding this one by name is taken as the sign that
  // the end of the batch switched it on.
  GameObject* shown = GameObject::Find("f225_11_04");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->GetComponent<engine::Animation>()->IsPlaying("f225_11_04_fishswim"));

  indexes.clear();
  // The first batch lowered this flag, so it has to be raised again for the second.
  so.g_IsAquarium = true;
  loader->SetAquaFishData("f101_01_01", "2", "40", 1);
  loader->LoadAquaFishList();
  Step(10);
  EXPECT_EQ(indexes, (std::vector<int>{2}));
}

TEST_F(FishQueues, OneMissingModelDoesNotHideTheRestOfTheAquarium) {
  GameObject::Create("AquaManager");
  aquarium->setAquaFish = [](GameObject& f, int, const std::string&, const std::string&, const std::string&,
                             int) { f.SetActive(false); };
  so.g_IsAquarium = true;
  // The missing model sits in the middle, so the queue has to get past it and still count the
  // batch as complete with two arrivals.
  for (const char* fish : {"f101_01_01", "f999_99_99", "f102_01_02"})
    loader->SetAquaFishData(fish, "1", "30", 0);
  engine::LogCapture log;
  loader->LoadAquaFishList();
  Step(30);
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "LoadFish::Not Find Fish : f999_99_99"), 1);
  EXPECT_FALSE(so.g_IsAquarium);
  for (const char* fish : {"f101_01_01", "f102_01_02"}) EXPECT_NE(GameObject::Find(fish), nullptr) << fish;
  // Misses are counted per batch and must not carry over into the next one.
  EXPECT_EQ(loader->m_AquaMissingCount, 0);
}

TEST_F(FishQueues, TheStagePanelPlacesEachBossFishInItsSlot) {
  GameObject::Create("Stage");
  std::vector<std::string> placed;
  session->setStageFish = [&](int map, int list, GameObject& f) {
    placed.push_back(std::to_string(map) + "/" + std::to_string(list) + " " + f.name());
  };
  const char* bosses[] = {"f101_01_01", "f102_01_02", "f103_02_01", "f104_02_03"};
  // Map 2 stays fixed while the list index runs from 0 to 3; both must reach the screen unchanged
  // with the matching fish.
  for (int i = 0; i < 4; ++i) loader->SetStageFishData(2, i, bosses[i]);
  loader->LoadStageFishList();
  Step(20);
  EXPECT_EQ(placed, (std::vector<std::string>{"2/0 f101_01_01", "2/1 f102_01_02", "2/2 f103_02_01",
                                              "2/3 f104_02_03"}));
  EXPECT_FALSE(loader->m_CheckStage);
}

}  // namespace
