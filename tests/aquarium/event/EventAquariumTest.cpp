/*
 * Drives the aquarium's event mode with made-up server answers and clicks, and checks the fish
 * list, the goal panel and the reward ladder that result. A list answer builds its rows at once,
 * while the swimming models appear only when LoadModels runs, so many tests check both moments.
 * The goal and ladder answers write into objects that already stand in the scene. Several tests
 * therefore set those objects to the opposite state first, to prove that the answer changed them.
 * Packets and mode flags are shared through so(), which is why the order of clearing, clicking and
 * answering matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/event/EventAquaUI.h"
#include "aquarium/event/MissionReward.h"
#include "aquarium/event/NormalAquaUI.h"
#include "aquarium/scene/aquafishcom.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/SceneFile.h"
#include "platform/UIControls.h"

namespace aquatest {
namespace {

// Ends in a slash so that child names can be appended directly; a test that needs the anchor
// itself cuts the last character off.
const std::string kEvent = "UI Root (Event)/Camera/Anchor/";
const std::string kLadder = kEvent + "Panel_Reward/Mission_Substance/";
const std::string kGoal = kEvent + "Panel_MyGoal/";
const std::string kGoalRows = kGoal + "Grid";
const std::string kTop = "fish_list/Camera/Anchor - Center/FishTop_Normal/";
const std::string kToEvent = "UI Root (2D)/Camera/Anchor/Button_EventAqua";
const std::string kToEventFriend = "UI Root (2D)/Camera/Anchor/Button_EventAquaFriend";
const std::string kToTanks = kEvent + "Button_NormalAqua";
// Parent of the swimming models; their list rows hang under kFishRows.
const std::string kCrowd = "FishCrowd";

class EventAquarium : public AquariumTest {
 protected:
  // The defaults suit tests that look only at the sequence number. The owner "c9" differs from the
  // player "c1" that the requests carry.
  static json EventFishOf(const std::string& seq, const std::string& id = "1001",
                          const std::string& point = "15") {
    return {{"point", point},     {"height", "42"}, {"fish_id", id}, {"char_id", "c9"},
            {"fishing_seq", seq}, {"grade", "4"},   {"rarity", "3"}, {"char_lvl", "12"}};
  }
  // The vector becomes a JSON array for one fish and for none, so an empty list arrives as [] and
  // not as a missing key.
  void AnswerEventFish(const std::vector<json>& fish) {
    ASSERT_TRUE(
        testenv::CallRowHandler(*analyzer, "event_aqua_fish_list_ok", {{"event_aqua_fish_list", fish}}));
  }
  void Answer(const std::string& resId, const json& body = json::object()) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, body));
  }
  /// The aquarium opened straight into the event mode.
  bool OpenEvent() {
    // Set before Open, so that the scene already finds the flag while it starts.
    so().IsMissionAqua = true;
    return Open();
  }
  // Reads rows and models alike, since both carry aquafishcom, which lets one expected list serve
  // for both. Destroyed children are skipped, and a child without the component counts as -1, so a
  // stray object shows up in the comparison.
  static std::vector<int> Seqs(const std::string& parent) {
    std::vector<int> seqs;
    for (engine::GameObject* child : At(parent)->children()) {
      if (child->destroyed()) continue;
      const aquafishcom* fish = child->GetComponent<aquafishcom>();
      seqs.push_back(fish ? fish->seq : -1);
    }
    return seqs;
  }
  static float Bar(int n) {
    return At(kLadder + "Slider" + std::to_string(n))->GetComponent<engine::UISlider>()->value();
  }
  // Searches below the model for an object with the model's own name and compares its material
  // with opaque black. A missing model, body, renderer or material gives false, so true proves
  // that the whole chain was there.
  static bool Black(engine::GameObject* model) {
    engine::GameObject* body = model ? model->FindChild(model->name()) : nullptr;
    auto* renderer = body ? body->GetComponent<engine::Renderer>() : nullptr;
    return renderer && renderer->material() && renderer->material()->color == engine::Color{0, 0, 0, 1};
  }
};

TEST_F(EventAquarium, TheSceneAndTheTemplatesHoldWhatTheEventModeLooksUp) {
  ASSERT_TRUE(Open());
  NormalAquaUI* normal = NormalAquaUI::Find();
  EventAquaUI* event = EventAquaUI::Find();
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(event, nullptr);
  // Resolves each reference the component holds; a null means that its scene path no longer
  // matches.
  for (const NormalAquaUI::Ref* r :
       {&normal->aqualist, &normal->basebtn, &normal->sellbtn, &normal->havestback, &normal->havest,
        &normal->eventaquamove, &normal->eventaquamoveFriend, &normal->fishlist})
    EXPECT_NE(r->get(), nullptr);
  for (const EventAquaUI::Ref* r :
       {&event->normalaquamove, &event->btn_reward, &event->btn_target, &event->banner_my,
        &event->banner_friend, &event->FishList_my, &event->FishList_Friend, &event->myCollectGoalCamera,
        &event->friendCollectGoalCamera})
    EXPECT_NE(r->get(), nullptr);
  EXPECT_NE(event->btn_reward->Child(EventAquaUI::kNewRewardDot), nullptr);
  for (const std::string p : {"Label_now", "Label_max", "Label_pointnum", "Sprite (bg_complete_small)"})
    EXPECT_NE(Manager().MyGoalPanelInfo->Child(p), nullptr) << p;
  // The ladder has six fixed steps in the scene. Each needs its own limit label, two marks, reward
  // slot and slider, because the answers fill them by number.
  for (int n = 1; n <= 6; ++n) {
    const std::string step = kLadder + "Mission_" + std::to_string(n);
    const std::string slot = kLadder + "reward_" + std::to_string(n) + "/";
    for (const std::string& p :
         {step + "/Need_Pt_1", step + "_Reward_Wait", step + "_Cleared", slot + "ItemCoupon",
          slot + "Label_Qty", slot + "Sprite (Event_bg_Itemspace)",
          kLadder + "Slider" + std::to_string(n) + "/Thumb/Label_Pt_value"})
      EXPECT_NE(At(p), nullptr) << p;
    // The waiting mark is itself the claim button, so the component has to sit on it.
    EXPECT_NE(At(step + "_Reward_Wait")->GetComponent<MissionReward>(), nullptr);
  }
  EXPECT_NE(At(std::string(kPictures) + "/AquaEvent"), nullptr);
  EXPECT_NE(At("Backgrounds/AquaEvent"), nullptr);
  const engine::Template goal = engine::LoadTemplate(AquariumManager::kGoalRow);
  ASSERT_TRUE(goal);
  EXPECT_EQ(goal->objects.front().name, "aquarium_event_taget");
  const engine::Template row = engine::LoadTemplate(AquariumManager::kEventFishRow);
  ASSERT_TRUE(row);
  // The template is inspected without being instantiated, so its component descriptions are
  // searched by type name.
  const auto& kinds = row->objects.front().components;
  EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(),
                          [](const engine::ComponentDesc& c) { return c.type == "MissionAquaFishInfo"; }));
}

TEST_F(EventAquarium, TheModeSwitchReplacesTheTankWithTheEventFishAndBack) {
  ASSERT_TRUE(Open());
  AnswerTanks({TankOf("1", "Y"), TankOf("2")});
  AnswerFish("1", {FishOf("11"), FishOf("12", "1003")});
  LoadModels();
  // The starting point for the switch: two tank fish swim, and none of them may be left among the
  // event fish.
  ASSERT_EQ(Seqs(kCrowd), (std::vector<int>{11, 12}));

  // A second click while the event mode is shown asks again and rebuilds the same rows.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Click(kToEvent, "EventAquaBtn");
    EXPECT_EQ(SentIds(), std::vector<std::string>{"event_aqua_info"});
    EXPECT_EQ(so().currAquaKind, AquaKind::EventAqua);
    EXPECT_FALSE(ShownSelf(kToEvent));
    EXPECT_TRUE(ShownSelf(kToTanks));
    EXPECT_TRUE(ShownSelf("UI Root (Event)/Camera"));
    // Removes the event_aqua_info request, so the size check below counts only what the answer
    // itself sends.
    so().m_SendPacketList.clear();
    Answer("event_aqua_info_ok", {{"event_aqua_info", {{"event_id", "7"}}}});
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]["req_id"], "event_aqua_fish_list");
    EXPECT_EQ(Sent()[0]["page"], "1");
    AnswerEventFish({EventFishOf("51"), EventFishOf("52", "1005", "30")});
    // The tank's rows and models are gone before the event fish are queued.
    EXPECT_EQ(Seqs(kFishRows), (std::vector<int>{51, 52}));
    // The rows stand already, but no model has been loaded yet, so an entry here would be a tank
    // fish left behind.
    EXPECT_TRUE(Seqs(kCrowd).empty());
    EXPECT_TRUE(ShownSelf("Backgrounds/AquaEvent"));
    EXPECT_FALSE(ShownSelf("Backgrounds/Aqua_back_01"));
    LoadModels();
    EXPECT_EQ(Seqs(kCrowd), (std::vector<int>{51, 52}));
    // A row is named after its fish, and id 1005 is "Moon Flounder". Its 30 points differ from the
    // default 15, so the value must come from this fish's own record.
    EXPECT_EQ(Text(std::string(kFishRows) + "/Moon Flounder/Label_pointnum"), "30");
  }

  Click(kToTanks, "NormalAquaBtn");
  EXPECT_EQ(SentIds(), std::vector<std::string>{"aquarium_list"});
  EXPECT_EQ(so().currAquaKind, AquaKind::NormalAqua);
  EXPECT_EQ(so().currAquaEvent, AquaEvent::FirstEnter);
  // Both ways into the event aquarium are there again.
  EXPECT_TRUE(ShownSelf(kToEvent));
  EXPECT_TRUE(ShownSelf(kToEventFriend));
  EXPECT_FALSE(ShownSelf(kToTanks));
  EXPECT_TRUE(ShownSelf("UI Root (2D)/Camera"));
  so().m_SendPacketList.clear();
  // The "Y" has moved from tank 1 to tank 2 since the first list, so asking for tank 2 shows that
  // the new answer decides and not the remembered one.
  AnswerTanks({TankOf("1"), TankOf("2", "Y")});
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "aquarium_fish_list");
  EXPECT_EQ(Sent()[0]["aquarium_seq"], "2") << "the representative tank";
}

TEST_F(EventAquarium, AnEmptyEventListClearsTheTankAndLeavesTheHeader) {
  ASSERT_TRUE(Open());
  AnswerTanks({TankOf("1", "Y")});
  AnswerFish("1", {FishOf("11")});
  LoadModels();
  // Switched on by hand, so that finding it hidden below proves the empty answer took it away.
  scenelookup::SetActive("WaitLoading", "Camera", true);
  // The header texts are remembered instead of written out, because the test asks only that they
  // stay the same, whatever they were.
  const std::string now = Text(kTop + "Label_Now_Fish");
  const std::string max = Text(kTop + "Label_Max_Fish");
  AnswerEventFish({});
  EXPECT_TRUE(Rows(kFishRows).empty());
  EXPECT_TRUE(Seqs(kCrowd).empty());
  // With no models to come, nothing later could end the loading, so the answer has to leave the
  // flag off itself.
  EXPECT_FALSE(so().AquaFishLoading);
  EXPECT_FALSE(ShownSelf(std::string(kPictures) + "/AquaEvent"));
  EXPECT_FALSE(ShownSelf("WaitLoading/Camera"));
  EXPECT_FALSE(ShownSelf("UI Root (2D)/Camera"));
  EXPECT_EQ(Text(kTop + "Label_Now_Fish"), now);
  EXPECT_EQ(Text(kTop + "Label_Max_Fish"), max);
}

TEST_F(EventAquarium, AnEventListShowsItsCountAgainstTheShownCapacity) {
  // One count lies below the shown capacity of 30 and one above it; with 31 fish the header reads
  // 31 of 30 and no fish is dropped.
  for (int n : {3, 31}) {
    SCOPED_TRACE(n);
    // Opens the scene anew for each count, so the second case does not start from the first one's
    // rows.
    ASSERT_TRUE(OpenEvent());
    std::vector<json> fish;
    const char* ids[] = {"1001", "1003", "1005"};
    // The ids repeat every three fish while the sequence numbers run on: i = 3 gives "103" with id
    // "1001" again.
    for (int i = 0; i < n; ++i) fish.push_back(EventFishOf(std::to_string(100 + i), ids[i % 3]));
    // The unknown fish goes in second place, so the known ones after it show that one bad record
    // does not end the list.
    fish.insert(fish.begin() + 1, EventFishOf("99", "9999"));
    // Must exist before the answer, as the message is logged while the answer is handled.
    engine::LogCapture log;
    AnswerEventFish(fish);
    EXPECT_EQ(log.Count("no fish record for the fish id \"9999\""), 1) << "no row and no model";
    EXPECT_EQ(static_cast<int>(Rows(kFishRows).size()), n);
    // The answer holds n + 1 records, but only n models will come. Counting the unknown fish would
    // leave the loading waiting for one that never arrives.
    EXPECT_EQ(so().AquaFishLoadingCount, n);
    EXPECT_TRUE(so().AquaFishLoading);
    EXPECT_EQ(so().LoadingBackName, "AquaEvent");
    EXPECT_TRUE(ShownSelf(std::string(kPictures) + "/AquaEvent"));
    EXPECT_EQ(Text(kTop + "Label_Now_Fish"), std::to_string(n));
    EXPECT_EQ(Text(kTop + "Label_Max_Fish"), "30");
    LoadModels();
    EXPECT_FALSE(so().AquaFishLoading) << "the last model ends the loading";
    EXPECT_EQ(static_cast<int>(Seqs(kCrowd).size()), n);
    EXPECT_FALSE(ShownSelf(std::string(kPictures) + "/AquaEvent"));
  }
}

TEST_F(EventAquarium, AnEventRowShowsItsFishInTheEventPanel) {
  ASSERT_TRUE(OpenEvent());
  AnswerEventFish({EventFishOf("51"), EventFishOf("52", "1003")});
  LoadModels();
  // "Stone Cod" is the name of id 1003, which belongs to sequence 52, the second fish.
  Click(std::string(kFishRows) + "/Stone Cod", "MissionAquaFishInfo");
  EXPECT_TRUE(ShownSelf(kEvent + "Panel_MissionFishInfo"));
  EXPECT_EQ(so().m_CurClickFishID, "52");
  // Waits for the panel's model until the flag drops, but for 50 steps at most, so a model that
  // never loads fails the next check instead of hanging the test.
  for (int i = 0; i < 50 && so().MissionAquaFishSelect; ++i) Step();
  EXPECT_FALSE(so().MissionAquaFishSelect);
  engine::GameObject* panel = At(kEvent + "Panel_MissionFishInfo/FishPanel");
  // Fatal, because the next line takes child 0.
  ASSERT_EQ(panel->childCount(), 1);
  EXPECT_EQ(panel->GetChild(0)->name(), "f103_02_01");
}

TEST_F(EventAquarium, TheEventButtonsAskForTheirLists) {
  struct Case {
    std::string path;
    const char* kind;
    const char* reqId;
  };
  // Button_Reward appears twice because it carries two components, each sending its own request;
  // the type name selects which one is clicked.
  const Case cases[] = {{kEvent + "Button_Target", "CollectGoal", "event_aqua_collect_goal"},
                        {kEvent + "Button_Reward", "WeekMission", "event_aqua_point_reward_list"},
                        {kEvent + "Button_Reward", "ShowReward", "event_aqua_point_reward"}};
  ASSERT_TRUE(OpenEvent());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Click(c.path, c.kind);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]["req_id"], c.reqId);
    EXPECT_EQ(Sent()[0]["char_id"], "c1");
    EXPECT_EQ(Sent()[0].size(), 3u) << "category, req_id and char_id only";
  }
  EXPECT_FALSE(ShownSelf(kEvent + "Button_Reward/Sprite (bg_newmail)"));
}

// The five grade values all differ, so a label filled from the wrong grade is noticed. A fish_cnt
// of "0" stands for a fish not caught yet.
json GoalOf(const std::string& id, const std::string& count) {
  return {{"grade_s", "40"}, {"height", "55"},  {"fish_id", id},   {"char_id", "c1"}, {"fish_cnt", count},
          {"grade_a", "30"}, {"grade_b", "20"}, {"grade_c", "10"}, {"grade_ss", "50"}};
}

TEST_F(EventAquarium, TheGoalAnswerRebuildsTheOwnPanel) {
  struct Case {
    const char* name;
    std::string current, wanted;
    std::vector<json> goals;
    // Whether the completion mark, switched on before the answer, is still on after it.
    bool markKept;
  };
  // The goal counts go 2, 1, 0, so each answer has to remove rows of the one before it. Only 10 of
  // 10 keeps the mark; 7 of 10 and 0 of 5 must switch it off.
  const std::vector<Case> cases = {
      {"not collected", "7", "10", {GoalOf("1001", "0"), GoalOf("1003", "2")}, false},
      {"complete", "10", "10", {GoalOf("1005", "3")}, true},
      {"empty list", "0", "5", {}, false},
  };
  ASSERT_TRUE(OpenEvent());
  so().curAccumPoint = "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The substr drops the trailing slash, because At needs the path of the panel itself. The mark
    // and the friend panel are both turned on first, so that their being off later is the answer's
    // doing.
    scenelookup::SetActive(*At(kGoal.substr(0, kGoal.size() - 1)), "Sprite (bg_complete_small)", true);
    scenelookup::SetActive(*At(kEvent.substr(0, kEvent.size() - 1)), "Panel_FriendGoal", true);
    Answer("event_aqua_collect_goal_ok",
           {{"goal_info", {{"curr_cnt", c.current}, {"goal_cnt", c.wanted}, {"reward_point", "500"}}},
            {"event_aqua_collect_goal_list", c.goals}});
    EXPECT_TRUE(ShownSelf(kEvent + "Panel_MyGoal"));
    EXPECT_FALSE(ShownSelf(kEvent + "Panel_FriendGoal"));
    EXPECT_EQ(Text(kGoal + "Label_now"), c.current);
    EXPECT_EQ(Text(kGoal + "Label_max"), c.wanted);
    EXPECT_EQ(Text(kGoal + "Label_pointnum"), "500");
    EXPECT_EQ(ShownSelf(kGoal + "Sprite (bg_complete_small)"), c.markKept);
    ASSERT_EQ(Rows(kGoalRows).size(), c.goals.size());
    ASSERT_EQ(so().MissionAquaGoalDummyList.size(), c.goals.size());
    // Gives the queued models time to reach their rows before the dummies are examined.
    for (int i = 0; i < 50; ++i) Step();
    for (std::size_t i = 0; i < c.goals.size(); ++i) {
      engine::GameObject* row = At(kGoalRows)->GetChild(static_cast<int>(i));
      // Entry i must be row i, since the list ties each model to the row it belongs in.
      EXPECT_EQ(so().MissionAquaGoalDummyList[i].get(), row);
      EXPECT_EQ(row->Child("Label_colectnum")->GetComponent<engine::UILabel>()->text, c.goals[i]["fish_cnt"]);
      EXPECT_EQ(row->Child("Label_pointnumSS")->GetComponent<engine::UILabel>()->text, "50");
      EXPECT_EQ(row->Child("Label_pointnumC")->GetComponent<engine::UILabel>()->text, "10");
      EXPECT_EQ(row->Child("Label_maxnum")->GetComponent<engine::UILabel>()->text, "55");
      engine::GameObject* dummy = row->Child("Fish_Dummy");
      ASSERT_EQ(dummy->childCount(), 1) << "the model in its own row";
      // An uncaught fish is shown as a black shape: in the first case 1001 with count "0" is black
      // and 1003 with "2" keeps its colours.
      EXPECT_EQ(Black(dummy->GetChild(0)), c.goals[i]["fish_cnt"] == "0");
    }
  }
  // Follows the empty list on purpose, to show that the panel fills again after it held no rows.
  Answer("event_aqua_collect_goal_ok",
         {{"goal_info", {{"curr_cnt", "1"}, {"goal_cnt", "2"}, {"reward_point", "9"}}},
          {"event_aqua_collect_goal_list", {GoalOf("1003", "1")}}});
  engine::GameObject* first = At(kGoalRows)->GetChild(0);
  EXPECT_EQ(first->Child("Label_FishName")->GetComponent<engine::UILabel>()->text, "Stone Cod");
  EXPECT_EQ(first->Child("Label_LiveStage")->GetComponent<engine::UILabel>()->text, "1-2");
  EXPECT_TRUE(so().MissionAquaGoalFish);
}

// One ladder answer with the picture expected from it. The position bar is the one after the last
// reached step, or bar 6 when all six are reached.
struct LadderCase {
  const char* name;
  std::vector<std::string> limits;
  std::vector<std::string> statuses;  // one per limit
  std::string sum;
  int reached;  // steps hidden and full, in order
  int thumb;    // the bar carrying the position
  float fill;   // that bar's value
};

TEST_F(EventAquarium, TheLadderShowsTheReachedStepsAndThePosition) {
  const std::vector<std::string> six = {"100", "200", "300", "400", "500", "600"};
  const std::vector<std::string> waiting(6, "N");
  // The fill is the way from the last reached limit to the next: 350 between 300 and 400 gives 0.5
  // on bar 4, and 40 on the way from 0 to 100 gives 0.4 on bar 1. Equal limits are passed
  // together, so 150 is past both 100s and (150 - 100) / (300 - 100) = 0.25 on bar 3. In the
  // eight-step case the limits 10 and 20 lie below the sum of 650, yet the count stays at 6.
  const std::vector<LadderCase> cases = {
      {"below the first step", six, waiting, "40", 0, 1, 0.4f},
      {"on the first step", six, waiting, "100", 1, 2, 0.0f},
      {"halfway to the fourth", six, waiting, "350", 3, 4, 0.5f},
      {"all reached", six, waiting, "600", 6, 6, 1.0f},
      {"beyond the last", six, waiting, "700", 6, 6, 1.0f},
      {"eight steps",
       {"100", "200", "300", "400", "500", "600", "10", "20"},
       std::vector<std::string>(8, "N"),
       "650",
       6,
       6,
       1.0f},
      {"equal limits reached together",
       {"100", "100", "300", "400", "500", "600"},
       waiting,
       "150",
       2,
       3,
       0.25f},
      {"equal limits at the foot", {"0", "100"}, {"N", "N"}, "-5", 0, 1, 0.0f},
      {"a step with no next", {"100", "200"}, {"N", "N"}, "250", 2, 3, 0.0f},
  };
  // Two cases guard the division. A first limit of 0 leaves no distance to divide by, and 250
  // after limits 100 and 200 has no next limit; both must give 0 and not a stray value.
  for (const LadderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenEvent());
    json steps = json::array();
    // A step whose status is "N" still counts as reached when the sum covers its limit; the status
    // does not move the position.
    for (std::size_t i = 0; i < c.limits.size(); ++i)
      steps.push_back({{"point_limit", c.limits[i]},
                       {"enable_reward_status", c.statuses[i]},
                       {"reward_type", "gold"},
                       {"reward_id", "coupon_01"},
                       {"reward_qty", "50"},
                       {"reward_grade", "1"}});
    Answer("event_aqua_point_reward_list_ok",
           {{"event_aqua_info", {{"sum_point", c.sum}}}, {"event_aqua_point_reward_list", steps}});
    // Walks all six steps even for a short answer. With two limits the steps 3 to 6 must stay
    // shown, and only their limit labels go unchecked.
    for (int n = 1; n <= 6; ++n) {
      const std::string step = kLadder + "Mission_" + std::to_string(n);
      if (static_cast<std::size_t>(n) <= c.limits.size()) {
        EXPECT_EQ(Text(step + "/Need_Pt_1"), c.limits[static_cast<std::size_t>(n) - 1]) << n;
      }
      EXPECT_EQ(ShownSelf(step), n > c.reached) << n;
      if (n <= c.reached) {
        EXPECT_EQ(Bar(n), 1.0f) << n;
      }
      // Exactly one thumb may be visible; the others must be hidden, including one left over from
      // another position.
      EXPECT_EQ(ShownSelf(kLadder + "Slider" + std::to_string(n) + "/Thumb"), n == c.thumb) << n;
    }
    // A tolerance is needed because fractions such as 0.4 are not exact in floating point.
    EXPECT_NEAR(Bar(c.thumb), c.fill, 1e-6);
    EXPECT_EQ(Text(kLadder + "Slider" + std::to_string(c.thumb) + "/Thumb/Label_Pt_value"), c.sum);
    EXPECT_EQ(Text(kLadder + "reward_1/Label_Qty"), "x50");
    // The icon follows reward_type and not reward_id, which names a coupon here.
    EXPECT_EQ(At(kLadder + "reward_1/ItemCoupon")->GetComponent<engine::UISprite>()->spriteName,
              "itemicon_gold");
  }
}

TEST_F(EventAquarium, AReachedStepShowsTheMarkOfItsStatus) {
  ASSERT_TRUE(OpenEvent());
  json steps = json::array();
  // "E" can be claimed and "C" is already claimed. "X" is neither and gets no mark. The fourth
  // step is "E" again but stays out of reach.
  const char* statuses[] = {"E", "C", "X", "E"};
  for (int n = 1; n <= 4; ++n)
    steps.push_back({{"point_limit", std::to_string(n * 100)},
                     {"enable_reward_status", statuses[n - 1]},
                     {"reward_type", n == 2 ? "cash" : "item"},
                     {"reward_id", "coupon_01"},
                     {"reward_qty", "3"},
                     {"reward_grade", "0"}});
  // The sum equals the third limit exactly, so step 3 is reached and step 4, at 400, is not.
  Answer("event_aqua_point_reward_list_ok",
         {{"event_aqua_info", {{"sum_point", "300"}}}, {"event_aqua_point_reward_list", steps}});
  const auto shown = [](int n, const char* mark) {
    return ShownSelf(kLadder + "Mission_" + std::to_string(n) + mark);
  };
  EXPECT_TRUE(shown(1, "_Reward_Wait"));
  EXPECT_FALSE(shown(1, "_Cleared"));
  EXPECT_FALSE(shown(2, "_Reward_Wait"));
  EXPECT_TRUE(shown(2, "_Cleared"));
  EXPECT_FALSE(shown(3, "_Reward_Wait"));
  EXPECT_FALSE(shown(3, "_Cleared"));
  EXPECT_FALSE(shown(4, "_Reward_Wait")) << "not reached";
  EXPECT_TRUE(ShownSelf(kLadder + "Slider4/Thumb")) << "the third step still counts";
  EXPECT_EQ(At(kLadder + "reward_2/ItemCoupon")->GetComponent<engine::UISprite>()->spriteName,
            "itemicon_cash");
  // The answer stores the step number and its limit as text on the mark, and a click on it later
  // sends them.
  const auto* claim = At(kLadder + "Mission_1_Reward_Wait")->GetComponent<MissionReward>();
  EXPECT_EQ(claim->index, "1");
  EXPECT_EQ(claim->point, "100");
}

TEST_F(EventAquarium, UnreadablePointsLeaveTheirStepAndKeepTheRestOfTheLadder) {
  ASSERT_TRUE(OpenEvent());
  json steps = json::array();
  // The bad limit sits between good ones. Steps 1 and 3 must still be reached with 350 points, and
  // the position is (350 - 300) / (400 - 300) = 0.5 on bar 4.
  for (const char* limit : {"100", "2x0", "300", "400"})
    steps.push_back({{"point_limit", limit},
                     {"enable_reward_status", "E"},
                     {"reward_type", "gold"},
                     {"reward_id", "Gold"},
                     {"reward_qty", "1"},
                     {"reward_grade", "0"}});
  engine::LogCapture log;
  Answer("event_aqua_point_reward_list_ok",
         {{"event_aqua_info", {{"sum_point", "350"}}}, {"event_aqua_point_reward_list", steps}});
  // Checked before the second answer, which carries the same steps and could log the line again.
  EXPECT_EQ(log.Count("the limit \"2x0\" of step 2 is not a whole number"), 1);
  EXPECT_FALSE(ShownSelf(kLadder + "Mission_1"));
  EXPECT_TRUE(ShownSelf(kLadder + "Mission_2")) << "left as it was";
  // The status is "E", but without a readable limit the step cannot count as reached, so it gets
  // no mark.
  EXPECT_FALSE(ShownSelf(kLadder + "Mission_2_Reward_Wait"));
  EXPECT_FALSE(ShownSelf(kLadder + "Mission_3"));
  EXPECT_TRUE(ShownSelf(kLadder + "Slider4/Thumb"));
  EXPECT_NEAR(Bar(4), 0.5f, 1e-6);

  // A sum that is no number reaches nothing and leaves the position where it was.
  Answer("event_aqua_point_reward_list_ok",
         {{"event_aqua_info", {{"sum_point", "many"}}}, {"event_aqua_point_reward_list", steps}});
  EXPECT_EQ(log.Count("the point sum \"many\" is not a whole number"), 1);
  EXPECT_TRUE(ShownSelf(kLadder + "Slider4/Thumb"));
  // Still the value of the first answer; treating the unreadable sum as 0 would have moved the
  // position back to bar 1.
  EXPECT_NEAR(Bar(4), 0.5f, 1e-6);
}

TEST_F(EventAquarium, ClaimingAStepSendsItsLimitAndMarksItCleared) {
  ASSERT_TRUE(OpenEvent());
  json steps = json::array();
  for (int n = 1; n <= 3; ++n)
    steps.push_back({{"point_limit", std::to_string(n * 100)},
                     {"enable_reward_status", "E"},
                     {"reward_type", "gold"},
                     {"reward_id", "Gold"},
                     {"reward_qty", "1"},
                     {"reward_grade", "0"}});
  // With 250 points the steps 1 and 2 are both reached and waiting, so the test can tell the
  // clicked step from its neighbour.
  Answer("event_aqua_point_reward_list_ok",
         {{"event_aqua_info", {{"sum_point", "250"}}}, {"event_aqua_point_reward_list", steps}});
  Click(kLadder + "Mission_2_Reward_Wait", "MissionReward");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "event_aqua_point_reward_exec");
  EXPECT_EQ(Sent()[0]["point_limit"], "200");
  // Remembered at the click because the answer below has an empty body and so cannot say which
  // step it is for.
  EXPECT_EQ(so().CurrMissionPointLimitIndex, "2");
  Answer("event_aqua_point_reward_exec_ok");
  EXPECT_FALSE(ShownSelf(kLadder + "Mission_2_Reward_Wait"));
  EXPECT_TRUE(ShownSelf(kLadder + "Mission_2_Cleared"));
  EXPECT_TRUE(ShownSelf(kLadder + "Mission_1_Reward_Wait")) << "only the clicked step";
  // The reward is announced in the general popup, after the marks have been switched.
  EXPECT_TRUE(ShownSelf("Popup_Basic/Camera"));
  EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), "You received the mission reward.");
}

}  // namespace
}  // namespace aquatest
