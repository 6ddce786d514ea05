/*
 * Feeds the tank list and fish list answers to the client and checks the aquarium scene that
 * results: rows, models, gold labels, background and loading flags. A tank list comes first, then
 * a fish list, which fills the rows and queues one model for each known fish. The models arrive
 * over later frames, so tests step until the loading flag drops, with a limit of 200 steps. What a
 * tank list does next depends on the event and the waiting fish held in the shared state, so tests
 * set these just before they answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/scene/aquafishcom.h"
#include "aquarium/swim/PathMove.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"

namespace aquatest {
namespace {

const std::string kCrowd = "FishCrowd";
const std::string kGoldLabels = "UI Root (2D)/Camera/Anchor/Panel_Gold/";
const std::string kHourGold = "UI Root (2D)/Camera/Fish_Supply_Value/Label_hourgoldnum";

class AquariumAnswers : public AquariumTest {
 protected:
  /// The aquarium open on tank "1" with the fish 11, 12 and 13 placed.
  void OpenWithFish() {
    // The order matters: the scene has to exist before the answers fill it, and the fish belong to
    // a tank from the list. The models are waited for, so tests start with loading finished.
    ASSERT_TRUE(Open());
    AnswerTanks({TankOf("1", "Y"), TankOf("2")});
    AnswerFish("1", {FishOf("11"), FishOf("12", "1003"), FishOf("13")});
    LoadModels();
    ASSERT_EQ(Rows(kCrowd).size(), 3u);
  }
  // Gives the sequence numbers in child order. A child without an aquafishcom gives -1, so a stray
  // object shows up as a mismatch. The parent must exist, as it is not checked.
  static std::vector<int> Seqs(const std::string& parent) {
    std::vector<int> seqs;
    for (engine::GameObject* child : At(parent)->children()) {
      if (child->destroyed()) continue;
      const aquafishcom* fish = child->GetComponent<aquafishcom>();
      seqs.push_back(fish ? fish->seq : -1);
    }
    return seqs;
  }
};

struct FollowUpCase {
  AquaEvent event;
  bool asksFishList;
  bool removesFish;
};

TEST_F(AquariumAnswers, TheTankListFollowsUpByWhyItWasAskedFor) {
  const FollowUpCase cases[] = {{AquaEvent::FirstEnter, true, false},   {AquaEvent::SelectAqua, true, false},
                                {AquaEvent::SetBaseAqua, false, false}, {AquaEvent::GetGold, false, false},
                                {AquaEvent::FishMove, false, true},     {AquaEvent::SellFish, false, true}};
  for (const FollowUpCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event));
    OpenWithFish();
    // Set only after OpenWithFish(), whose own tank list would otherwise be handled under this
    // event. Fish 12 is the one that a move or a sale takes out, which leaves 11 and 13.
    so().currAquaEvent = c.event;
    so().curFishSeq = "12";
    so().m_SendPacketList.clear();
    // The new figures differ from the default gold of 120, so the labels must come from this
    // answer. The rate of 0.5 gold a second gives 0.5 * 3600 = 1800 an hour.
    AnswerTanks({TankOf("1", "Y", "80", "150", "0.5"), TankOf("2")});
    Step();
    EXPECT_EQ(SentIds(),
              c.asksFishList ? std::vector<std::string>{"aquarium_fish_list"} : std::vector<std::string>{});
    const std::vector<int> left = c.removesFish ? std::vector<int>{11, 13} : std::vector<int>{11, 12, 13};
    EXPECT_EQ(Seqs(kFishRows), left);
    EXPECT_EQ(Seqs(kCrowd), left);
    EXPECT_EQ(Text(kGoldLabels + "Label_Currgold"), "80");
    EXPECT_EQ(Text(kGoldLabels + "Label_Maxgold"), "150");
    EXPECT_EQ(Text(kHourGold), "1800");
    EXPECT_EQ(so().currAquaEvent, c.event) << "the reason stays until its next setter";
  }
}

TEST_F(AquariumAnswers, TheBoughtTankTakesTheFishThatWaitedForRoom) {
  for (bool waiting : {true, false}) {
    SCOPED_TRACE(waiting ? "a fish waits" : "no fish waits");
    ASSERT_TRUE(Open());
    // This is a tank type, not a sequence number, and tanks 2 and 3 both have it. Only the first
    // match takes the waiting fish: tank 2 goes from 2 to 3 and tank 3 stays at 2.
    so().buyAquaid = "aqua_002";
    so().AddToAquaFailFish = waiting ? "7001" : "";
    AnswerTanks({TankOf("1", "Y"), TankOf("2", "N", "0", "150", "10", "aqua_002"),
                 TankOf("3", "N", "0", "150", "10", "aqua_002")});
    EXPECT_EQ(Text(Tank("2", "Label_nowfish")), waiting ? "3" : "2");
    EXPECT_EQ(Text(Tank("3", "Label_nowfish")), "2");
    EXPECT_TRUE(so().AddToAquaFailFish.empty());
    EXPECT_TRUE(so().buyAquaid.empty());
  }
}

TEST_F(AquariumAnswers, AFishListQueuesItsModelsAndEndsTheLoadingWithTheLast) {
  ASSERT_TRUE(Open());
  AnswerTanks({TankOf("1", "Y")});
  so().m_SendPacketList.clear();
  engine::LogCapture log;
  AnswerFish("1", {FishOf("11"), FishOf("12", "9999"), FishOf("13", "1003", "60"), FishOf("14", "1005")});
  EXPECT_EQ(log.Count("no fish record for the fish id \"9999\""), 1);
  EXPECT_EQ(SharedObject2::curAquarium, "1");
  EXPECT_EQ(so().AquaFishLoadingCount, 3) << "the unknown fish is not counted";
  EXPECT_EQ(so().m_AquaFishCnt, 3);
  EXPECT_TRUE(so().AquaFishLoading);
  EXPECT_EQ(so().LoadingBackName, "Aqua_back_01");
  EXPECT_TRUE(ShownSelf(std::string(kPictures) + "/Aqua_back_01"));
  EXPECT_TRUE(ShownSelf("Backgrounds/Aqua_back_01"));
  EXPECT_FALSE(ShownSelf("Backgrounds/Aqua_back_02"));
  ASSERT_EQ(Seqs(kFishRows), (std::vector<int>{11, 13, 14}));
  // Row 1 is fish 13, because the unknown fish 12 got no row. Its values come from the answer:
  // height 60, grade 3 shown as "grade_a" and rarity 2 as the star sprite ending in 2.
  engine::GameObject* row = At(kFishRows)->GetChild(1);
  EXPECT_EQ(row->Child("Label_name")->GetComponent<engine::UILabel>()->text, "Stone Cod");
  EXPECT_EQ(row->Child("Label_cmnum")->GetComponent<engine::UILabel>()->text, "60");
  EXPECT_EQ(row->Child("Sprite (grade)")->GetComponent<engine::UISprite>()->spriteName, "grade_a");
  EXPECT_EQ(row->Child("Sprite (icon_star)")->GetComponent<engine::UISprite>()->spriteName, "icon_star_s_2");
  EXPECT_FALSE(row->Child("Label_pointnum")->activeSelf());
  EXPECT_EQ(Text("fish_list/Camera/Anchor - Center/FishTop_Normal/Label_Now_Fish"), "3");

  // Collects each index the first time it is seen, so the list records the order in which the
  // models arrived. The expected 2, 3, 4 has no gap, so the unknown fish uses up no index.
  std::vector<int> indexes;
  for (int i = 0; i < 200 && so().AquaFishLoading; ++i) {
    Step();
    for (engine::GameObject* holder : At(kCrowd)->children()) {
      const int index = holder->GetComponent<PathMove>()->addID;
      if (std::find(indexes.begin(), indexes.end(), index) == indexes.end()) indexes.push_back(index);
    }
  }
  EXPECT_EQ(indexes, (std::vector<int>{2, 3, 4}));
  EXPECT_FALSE(so().AquaFishLoading);
  EXPECT_FALSE(ShownSelf(std::string(kPictures) + "/Aqua_back_01"));
  EXPECT_EQ(Rows(kCrowd), (std::vector<std::string>{"f101_01_01", "f103_02_01", "f225_11_04"}));
  // Each model under its holder, turned about and scaled by the fish's length.
  engine::GameObject* model = At(kCrowd + "/f103_02_01")->GetChild(0);
  EXPECT_NEAR(model->transform.localScale().x, 0.66f, 1e-4);
  EXPECT_NEAR(model->transform.localEulerAngles().y, 180, 1e-3);
  EXPECT_EQ(At(kCrowd + "/f101_01_01")->GetComponent<aquafishcom>()->seq, 11);
}

TEST_F(AquariumAnswers, LeavingWhileTheModelsLoadEndsTheLoadingState) {
  ASSERT_TRUE(Open());
  AnswerTanks({TankOf("1", "Y")});
  AnswerFish("1", {FishOf("11"), FishOf("12"), FishOf("13")});
  ASSERT_TRUE(so().AquaFishLoading);
  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_main"));
  EXPECT_FALSE(so().AquaFishLoading) << "the back key would wait for ever";
  // Steps on after the scene has gone, so that a loader still at work can finish and show whether
  // it sets the flags again.
  for (int i = 0; i < 200 && so().g_IsAquarium; ++i) Step();
  EXPECT_FALSE(so().AquaFishLoading);
  EXPECT_FALSE(so().AquaFishTotalLoading) << "a stale end would cut the next visit's loading short";
}

TEST_F(AquariumAnswers, AnEmptyFishListLeavesNoLoadingState) {
  OpenWithFish();
  AnswerFish("2", {});
  EXPECT_FALSE(so().AquaFishLoading);
  EXPECT_EQ(so().AquaFishLoadingCount, 0);
  EXPECT_FALSE(ShownSelf("WaitLoading/Camera"));
  Step();
  EXPECT_TRUE(Rows(kFishRows).empty());
  EXPECT_TRUE(Rows(kCrowd).empty());
  EXPECT_EQ(SharedObject2::curAquarium, "2");
}

TEST_F(AquariumAnswers, ATankTypeWithoutABackgroundLeavesTheViewAsItWas) {
  OpenWithFish();
  engine::LogCapture log;
  AnswerFish("1", {FishOf("21")}, "aqua_404");
  EXPECT_EQ(log.Count("no background for the tank type \"aqua_404\""), 1);
  EXPECT_TRUE(ShownSelf("Backgrounds/Aqua_back_01"));
  EXPECT_FALSE(so().AquaFishLoading);
  // The loading flag is already down here, so this wait goes by g_IsAquarium. The fish list is
  // still applied: the three old models give way to the one for fish 21.
  LoadModels();
  EXPECT_EQ(Rows(kCrowd), std::vector<std::string>{"f101_01_01"});
}

TEST_F(AquariumAnswers, AModelThatCannotLoadStillEndsTheLoadingState) {
  ASSERT_TRUE(Open());
  AnswerTanks({TankOf("1", "Y")});
  // Works on a copy, so that the record of fish 1001, which fish 11 uses in the same answer, keeps
  // its real model file.
  auto missing = std::make_shared<cFishInfo>(*XmlDatabase::GetInstance()->GetFishInfo(1001));
  missing->m_iIndex = 5003;
  missing->m_sFileName = "f999_missing";
  XmlDatabase::GetInstance()->AddFishInfo(missing);
  AnswerFish("1", {FishOf("11"), FishOf("12", "5003")});
  ASSERT_TRUE(so().AquaFishLoading);
  for (int i = 0; i < 200 && so().AquaFishLoading; ++i) Step();
  EXPECT_FALSE(so().AquaFishLoading);
  EXPECT_EQ(Rows(kCrowd), std::vector<std::string>{"f101_01_01"});
}

}  // namespace
}  // namespace aquatest
