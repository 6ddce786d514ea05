/*
 * Checks how a swimming fish picks its first path, where it starts, and how it moves on at a
 * path's end. A test adds a fish pattern with a path range, lets SetAquaFish hang a model under a
 * holder that carries a PathMove, runs a frame, then reads that component. Chosen paths also
 * collect in the static AquariumManager::pathlist, which steers later draws, so tests clear or
 * preset it before the fish they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/swim/PathMove.h"
#include "data/fish/FishSizeTable.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Tween.h"

namespace aquatest {
namespace {

// The aquarium open, and swim patterns of its own: each a fish record with a path range.
class PathMoveTest : public AquariumTest {
 protected:
  // The fixed seed makes the draws repeat from run to run, and clearing the static list keeps one
  // test's taken paths from steering the next.
  void SetUp() override {
    AquariumTest::SetUp();
    ASSERT_TRUE(Open());
    engine::Random::Seed(7);
    AquariumManager::pathlist.clear();
  }
  // Copies record 1001 so the fields not set here stay filled, then files the copy under its own
  // index. One speed serves as both minimum and maximum, so the speed drawn is known.
  static void AddPattern(int index, const std::string& minPath, const std::string& maxPath,
                         const std::string& speed = "2") {
    auto fish = std::make_shared<cFishInfo>(*XmlDatabase::GetInstance()->GetFishInfo(1001));
    fish->m_iIndex = index;
    fish->m_iAquaPattern = index;
    fish->min_path = engine::KeepText(fish->m_Texts, minPath);
    fish->max_path = engine::KeepText(fish->m_Texts, maxPath);
    fish->min_speed = engine::KeepText(fish->m_Texts, speed);
    fish->max_speed = engine::KeepText(fish->m_Texts, speed);
    XmlDatabase::GetInstance()->AddFishInfo(fish);
  }
  /// A holder under "FishCrowd" swimming by `pattern`, started by the next frame.
  PathMove* Swim(int pattern, int index = 2) {
    engine::GameObject* model = engine::GameObject::Create("model");
    Manager().SetAquaFish(*model, index, "9", "30", "fish" + std::to_string(index), pattern);
    PathMove* move = model->parent()->GetComponent<PathMove>();
    Step();
    return move;
  }
};

struct DrawCase {
  const char* name;
  std::string minPath, maxPath;
  int fish;
  std::vector<int> distinctFirst;  // the paths the first fish must take between them
};

TEST_F(PathMoveTest, TheFirstPathAvoidsTakenOnesForUpTo101Draws) {
  const DrawCase cases[] = {{"min = max: every draw repeats", "2", "2", 3, {2}},
                            {"three paths for five fish", "1", "3", 5, {1, 2, 3}},
                            {"a minimum above the maximum uses the minimum", "4", "1", 2, {4}}};
  // Counts up before each use, so the cases get patterns 5101, 5102 and 5103 and none meets
  // another's record.
  int pattern = 5100;
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    AquariumManager::pathlist.clear();
    AddPattern(++pattern, c.minPath, c.maxPath);
    std::vector<int> paths;
    for (int i = 0; i < c.fish; ++i) paths.push_back(Swim(pattern, i + 2)->PathID);
    EXPECT_EQ(AquariumManager::pathlist, paths);
    // Only as many fish as there are paths must differ. With paths 1 to 3 and five fish, the first
    // three sort to 1, 2, 3; the last two may repeat any of these. Sorting drops the draw order,
    // which is random.
    std::vector<int> first(paths.begin(), paths.begin() + static_cast<long>(c.distinctFirst.size()));
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, c.distinctFirst);
    for (int p : paths)
      EXPECT_TRUE(std::find(c.distinctFirst.begin(), c.distinctFirst.end(), p) != c.distinctFirst.end()) << p;
  }
}

// The draws for a first path stop at the first free one, or after 101, taking the last even when
// another fish has it.
TEST_F(PathMoveTest, TheFirstPathIsDrawnAtMost101Times) {
  AddPattern(5150, "1", "3");
  for (int taken : {100, 101}) {
    SCOPED_TRACE(taken);
    AquariumManager::pathlist = {1};
    // With 100 draws of 1 the 101st gives the free path 2, and one more 2.0 is left for the speed.
    // With 101 draws of 1 the limit is reached, path 1 is kept although taken, and the 2.0 goes to
    // the speed.
    std::vector<double> draws(static_cast<std::size_t>(taken), 1.0);
    draws.push_back(2.0);  // the next draw: a free path, or the speed
    if (taken == 100) draws.push_back(2.0);
    engine::Random::Script(draws);
    EXPECT_EQ(Swim(5150, taken)->PathID, taken == 100 ? 2 : 1);
    EXPECT_EQ(AquariumManager::pathlist, (std::vector<int>{1, taken == 100 ? 2 : 1}));
  }
}

TEST_F(PathMoveTest, TheLastPathOfTheRangeCanBeDrawn) {
  AddPattern(5201, "1", "2");
  bool sawMax = false;
  for (int i = 0; i < 40 && !sawMax; ++i) {
    // Each fish draws with nothing taken, so reaching path 2 shows that the maximum belongs to the
    // range, without help from the avoidance of path 1.
    AquariumManager::pathlist.clear();
    sawMax = Swim(5201, i + 2)->PathID == 2;
  }
  EXPECT_TRUE(sawMax);
}

TEST_F(PathMoveTest, AFishStartsAtItsStartPointAndSwimsToNodeZero) {
  AddPattern(5301, "3", "3");
  PathMove* move = Swim(5301);
  engine::GameObject* start = At("PathCamera/Start_3");
  const float z0 = At("PathCamera")->transform.localPosition().z;
  // Only the camera's z is added to the start point; x and y are the point's own local values.
  const engine::Vector3 expected = start->transform.localPosition() + engine::Vector3{0, 0, z0};
  EXPECT_EQ(move->transform().localPosition(), expected);
  const auto& nodes = At("PathCamera/path3")->GetComponent<engine::iTweenPath>()->nodes;
  EXPECT_EQ(move->nextnode, nodes[0]);
  EXPECT_EQ(move->index, 3);
  EXPECT_FLOAT_EQ(move->Speed, 2.0f);
  EXPECT_EQ(engine::iTween::Count(move->gameObject()), 1);
}

TEST_F(PathMoveTest, AtAPathsEndTheFishTurnsAboutAndSwimsToNodeOneOfTheNext) {
  // A range of one path makes the next path 5 again, so the same nodes serve for both checks.
  AddPattern(5401, "5", "5");
  PathMove* move = Swim(5401);
  const auto& nodes = At("PathCamera/path5")->GetComponent<engine::iTweenPath>()->nodes;
  move->nodeindex = static_cast<int>(nodes.size()) - 1;
  move->transform().SetLocalEulerAngles({0, 40, 0});
  // Ends the swim begun by the first frame, so that only the tween started by PathStep runs in the
  // step below.
  engine::iTween::Stop(move->gameObject());
  move->PathStep();
  EXPECT_EQ(move->nodeindex, 0);
  EXPECT_EQ(move->nextnode, nodes[0]);
  Step();  // a turn of no time ends on the next frame, and the step after it starts the move
  EXPECT_NEAR(move->gameObject()->rotation().EulerAngles().y, 320, 0.01) << "the heading flips: 40 to -40";
  EXPECT_EQ(move->nodeindex, 1);
  EXPECT_EQ(move->nextnode, nodes[1]);
  EXPECT_EQ(AquariumManager::pathlist, std::vector<int>{5}) << "a new path leaves the taken list alone";
}

TEST_F(PathMoveTest, WhatCannotSwimStaysWhereItIsWithOneLine) {
  engine::LogCapture log;
  PathMove* unknown = Swim(777777);
  EXPECT_EQ(engine::iTween::Count(unknown->gameObject()), 0);
  // A second fish of the same unknown pattern must add no second log line.
  Swim(777777, 3);
  EXPECT_EQ(log.Count("no fish record for the swim pattern 777777"), 1);
  AddPattern(5501, "9", "9");
  PathMove* lost = Swim(5501);
  EXPECT_EQ(engine::iTween::Count(lost->gameObject()), 0);
  EXPECT_EQ(log.Count("PathCamera has no path9"), 1);
}

TEST_F(PathMoveTest, AHeightOutsideEveryBandShowsTheModelAtScale1) {
  AddPattern(5601, "1", "1");
  engine::GameObject* model = engine::GameObject::Create("model");
  // Called directly because Swim passes a fixed "30" here. The scale is checked without a frame,
  // so SetAquaFish itself must set it.
  Manager().SetAquaFish(*model, 2, "9", "900", "big", 5601);
  EXPECT_EQ(model->transform.localScale(), engine::Vector3::One());
}

}  // namespace
}  // namespace aquatest
