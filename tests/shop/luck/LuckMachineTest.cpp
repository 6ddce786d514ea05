/*
 * Follows the ball machine through a draw, whose order is start, release, catch, take.
 * StartMachine reserves the prize balls and a wait; FixedUpdate counts down and releases the first
 * ball; CatcherHit counts it and shows its prize; the take button puts it back and releases the
 * next. m_LuckCnt says how many catches end the draw, and m_LuckPlayFlage stays set until then.
 * Most tests call these steps by hand to get exact counts, and the last one lets the physics world
 * carry the ball.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "shop/luck/BallInit.h"
#include "shop/luck/ClickLuckItemTakeBtn.h"
#include "shop/luck/InitCreateBall.h"
#include "shop/luck/LuckBallDiscountThrower.h"
#include "shop/luck/LuckBallHelper.h"
#include "shop/luck/LuckDiscountStateHandler.h"
#include "shop/luck/LuckFixture.h"
#include "shop/luck/ShowTakeItemPopup.h"
#include "shop/luck/StartLuckMachine.h"

namespace {

using engine::GameObject;
using T = LuckBallType;

// The machine of the lucky screen, its fixed step called by hand: no physics world steps.
class LuckMachine : public lucktest::LuckTest {
 protected:
  void SetUp() override {
    LuckTest::SetUp();
    so().m_TakeItemIndex = 0;
    so().IsGetItem = false;
    // A static member outlives the scene, so without this reset a test could inherit the
    // permission from an earlier one.
    LuckDiscountStateHandler::ableOpenPopUp = false;
    Take().SetEnabled(true);
    Take()._dalayTime = 0;  // every click counts unless a test asks for the debounce
    // The sample sounds document has neither the release sound nor the machine's loop.
    auto clip = [](const char* name) {
      return std::make_shared<engine::AudioClip>(engine::AudioClip{name, 1});
    };
    // The name is what the release test counts in the audio log. Source 26 below is the one that
    // must loop while the machine runs.
    XmlDatabase::GetInstance()->m_GameAudioClipList[83] = {83, std::string("ball_drop"), clip("ball_drop")};
    SoundScript::Find()->Source(26)->clip = clip("machine_loop");
  }
  static StartLuckMachine& Machine() { return *StartLuckMachine::Find(); }
  static ShowTakeItemPopup& Catcher() {
    return *At("luckyball__machine/Catcher")->GetComponent<ShowTakeItemPopup>();
  }
  static ClickLuckItemTakeBtn& Take() {
    return *At(std::string(lucktest::kPopup) + "bt1_Take")->GetComponent<ClickLuckItemTakeBtn>();
  }
  static GameObject& Ball(const std::string& name) { return *At("CreateLuckBall")->Child(name); }
  static std::vector<std::string> ShownBalls() {
    std::vector<std::string> shown;
    // These children are the prize balls; the stirring heap hangs under m_LuckBall and is not
    // looked at here.
    for (GameObject* b : At("CreateLuckBall")->children())
      if (b->activeSelf()) shown.push_back(b->name());
    return shown;
  }
  /// The one shown prize ball's name, "" when none is, "several" when more are.
  static std::string Shown() {
    // This name hides LuckTest's Shown(path), so tests of this fixture ask for a path's state with
    // ShownSelf.
    auto s = ShownBalls();
    return s.empty() ? "" : s.size() == 1 ? s[0] : "several";
  }
  static void FixedSteps(int n) {
    for (int i = 0; i < n; ++i) Machine().FixedUpdate();
  }
  /// Starts a draw of these prizes with a wait of `wait` seconds.
  static void Start(const std::vector<T>& types, int wait = 1) {
    // The count matches the prizes here; a test that wants more balls than types must overwrite it
    // after Start.
    so().m_LuckCnt = std::to_string(types.size());
    // Scripted before StartMachine, which draws the wait from it. Random numbers for plain balls
    // are scripted later, once the wait is taken.
    engine::Random::Script({static_cast<double>(wait)});
    Machine().StartMachine(types);
  }
  /// Fixed steps until a prize ball shows; how many it took (0: none within `limit`).
  static int StepsToRelease(int limit = 400) {
    // Counting from 1 leaves 0 free to mean that nothing came. No prize ball may be out
    // beforehand, or the first step would already count as the release.
    for (int i = 1; i <= limit; ++i) {
      Machine().FixedUpdate();
      if (!ShownBalls().empty()) return i;
    }
    return 0;
  }
  static long QuestReports() {
    // The count runs on, so tests note it first and compare the difference. No recorded call gives
    // 0.
    for (const auto& call : Subsystems::StandInCalls())
      if (call.operation == "IQuests.QuestExec") return call.count;
    return 0;
  }
};

TEST_F(LuckMachine, StartUpFindsTheFourModelsOpensTheGateAndAsksForBasicsAndCoupons) {
  ASSERT_EQ(Machine().ballsByType.size(), 4u);
  // A model's place in the list equals the number of its type.
  for (int t = 0; t < 4; ++t) EXPECT_EQ(static_cast<int>(Machine().ballsByType[t].type), t);
  EXPECT_EQ(Machine().ballsByType[1].transform->name(), "ball_rare");
  EXPECT_FALSE(At("luckyball__machine")->Child("luckyball_Normal_Gate")->activeSelf());
  EXPECT_TRUE(StartLuckMachine::reservedSpecificBalls.empty());
  const engine::Vector3 start{0, -0.005019188f, 0.07545894f};
  // This is the place to which the take button returns the prize balls.
  EXPECT_EQ(InitCreateBall::Find()->m_BallOriPos, start);
  ASSERT_GE(firstRequests.size(), 2u);
  EXPECT_NE(firstRequests[0].find(R"("req_id":"basic_info")"), std::string::npos);
  EXPECT_NE(firstRequests[1].find(R"("req_id":"gacha_coupon_list")"), std::string::npos);
  EXPECT_EQ(Screen().m_LuckBall->childCount(), 30);
  EXPECT_TRUE(ShownBalls().empty());
}

// Grades 0, 1, 2 and 3 give Normal, Rare, Legend and Unique. The supply of grade 2 stands after
// the items although its number is lower than the last item's, and gold is always staged as
// Normal.
TEST_F(LuckMachine, BallTypesFollowTheGradesNumberForNumberItemsSuppliesThenGold) {
  LuckItemInfoData& d = Data();
  d.m_LuckTakeItemList.resize(3);
  d.m_LuckTakeItemList[0].m_ItemGrade = "0";
  d.m_LuckTakeItemList[1].m_ItemGrade = "1";
  d.m_LuckTakeItemList[2].m_ItemGrade = "3";
  d.m_LuckTakeSupplyItem.resize(1);
  d.m_LuckTakeSupplyItem[0].m_ItemGrade = "2";
  d.m_LuckTakeMoneyList = {{"500", "Gold"}};
  auto types = LuckBallHelper::GetBallTypesMatchingItem(d);
  // Stops here on an empty result, which the next line would otherwise dereference.
  ASSERT_TRUE(types);
  EXPECT_EQ(*types, (std::vector<T>{T::Normal, T::Rare, T::Unique, T::Legend, T::Normal}));

  // Released in that order, each take putting the last one back first.
  Start(*types);
  ASSERT_GT(StepsToRelease(), 0);
  std::vector<std::string> released{Shown()};
  // The steps release the first ball and four takes the rest. The fifth uses the same model as the
  // first, which works because a ball is put back before it is needed again.
  for (int i = 1; i < 5; ++i) {
    Catcher().CatcherHit(Ball(Shown()));
    Take().OnClick();
    released.push_back(Shown());
  }
  EXPECT_EQ(released, (std::vector<std::string>{"ball_normal", "ball_rare", "ball_unique", "ball_legend",
                                                "ball_normal"}));

  // With all three lists empty the result is no list at all, not an empty one.
  d.m_LuckTakeItemList.clear();
  d.m_LuckTakeSupplyItem.clear();
  d.m_LuckTakeMoneyList.clear();
  EXPECT_FALSE(LuckBallHelper::GetBallTypesMatchingItem(d)) << "a draw that won nothing";
}

TEST_F(LuckMachine, AGradeOutsideTheFourIsLoggedAndStagedPlain) {
  struct Case {
    int grade;
    T type;
    bool logged;
  } cases[] = {{0, T::Normal, false}, {3, T::Unique, false}, {4, T::Normal, true}, {-1, T::Normal, true}};
  for (const Case& c : cases) {
    // A new capture for each row keeps a message of the row before from counting.
    engine::LogCapture log;
    EXPECT_EQ(LuckBallHelper::GetBallByItemGrade(c.grade), c.type) << c.grade;
    EXPECT_EQ(log.Contains("No Grade For Type Exists"), c.logged) << c.grade;
  }
  LuckItemInfoData& d = Data();
  d.m_LuckTakeItemList.resize(1);
  // A grade that isn't a number is handled like one out of range: logged and staged as Normal.
  d.m_LuckTakeItemList[0].m_ItemGrade = "gold";
  engine::LogCapture log;
  EXPECT_EQ(*LuckBallHelper::GetBallTypesMatchingItem(d), std::vector<T>{T::Normal});
  EXPECT_TRUE(log.Contains("No Grade For Type Exists"));
}

TEST_F(LuckMachine, AnEmptyDrawStartsNothingAndAMissingModelReleasesAPlainBall) {
  Machine().StartMachine({});
  EXPECT_FALSE(so().m_LuckPlayFlage);
  EXPECT_TRUE(StartLuckMachine::reservedSpecificBalls.empty());

  // Takes the rare model away before the draw reserves it, so the release finds no match.
  std::erase_if(Machine().ballsByType, [](const auto& p) { return p.type == T::Rare; });
  Start({T::Rare});
  engine::LogCapture log;
  // The wait was used up in Start, so this 4 picks the plain ball and gives "ball_004". The
  // capture also opened after Start, so the message must come from the release.
  engine::Random::Script({4});
  ASSERT_GT(StepsToRelease(), 0);
  EXPECT_EQ(Shown(), "ball_004");
  EXPECT_TRUE(log.Contains("no model for ball_rare"));
}

// The release comes 30 steps before the stop. With power 130 and 1 s, 49 steps pass before the
// countdown, the ball comes on its 100th step, 149 in all, and the stop on its 130th, 179 in all.
// With power 60 these are 79 and 109.
TEST_F(LuckMachine, StartingSetsTheRunAndTheCountdownReleasesAndStopsOnTheCountedSteps) {
  struct Case {
    const char* name;
    float firstPower;
    int wait;
    int release, stop;  // fixed steps from the start
  } cases[] = {
      // The step on which the wait ends is the first countdown step: 1 s is 50 steps of 0.02 s.
      {"power 130, 1 s", 130, 1, 49 + 100, 49 + 130},
      {"power 130, 2 s", 130, 2, 99 + 100, 99 + 130},
      {"configured power 60", 60, 1, 49 + 30, 49 + 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start power applies to the first countdown alone; after the stop it must read 130, also
    // in the row that began with 60.
    Machine().m_Power = c.firstPower;
    Machine().m_Time = 0;
    Start({T::Unique}, c.wait);
    EXPECT_EQ(so().m_LuckPlayTime, c.wait);
    EXPECT_TRUE(so().m_LuckPlayFlage);
    // This is the upward force the box gives to balls, not the countdown's m_Power.
    EXPECT_EQ(so().m_LuckPower, 120);
    EXPECT_TRUE(so().m_LuckBallCreateFlage);
    auto* anim = At(StartLuckMachine::kPath)->GetComponent<engine::Animation>();
    EXPECT_TRUE(anim->IsPlaying("BallCtrl"));
    EXPECT_TRUE(SoundScript::Find()->Source(26)->isPlaying());
    EXPECT_TRUE(SoundScript::Find()->Source(26)->loop);

    EXPECT_EQ(StepsToRelease(), c.release);
    EXPECT_EQ(Shown(), "ball_unique");
    // Dropped at the release, so the remaining 30 steps don't let out another ball.
    EXPECT_FALSE(so().m_LuckBallCreateFlage);
    // The heap moved during the run goes back at the stop.
    GameObject& heapBall = *Screen().m_LuckBall->GetChild(7);
    const engine::Vector3 base = heapBall.transform.localPosition();
    heapBall.transform.SetLocalPosition({1, 1, 1});
    // That is 29 steps, one short of the stop, so the next single step must switch the force off.
    FixedSteps(c.stop - c.release - 1);
    EXPECT_EQ(so().m_LuckPower, 120) << "one step before the stop";
    FixedSteps(1);
    EXPECT_EQ(so().m_LuckPower, 0);
    EXPECT_EQ(so().m_LuckPlayTime, 0);
    EXPECT_EQ(Machine().m_Power, 130);
    EXPECT_EQ(Machine().m_Time, 0);
    EXPECT_FALSE(anim->IsPlaying("BallCtrl"));
    EXPECT_FALSE(SoundScript::Find()->Source(26)->isPlaying());
    EXPECT_EQ(heapBall.transform.localPosition(), base);

    // The ball is still out: the countdown cycles every 130 steps and releases nothing.
    for (int cycle = 0; cycle < 3; ++cycle) {
      // Moved away in each cycle, so being back in place proves that the stop ran again and not
      // just once.
      heapBall.transform.SetLocalPosition({1, 1, 1});
      FixedSteps(130);
      EXPECT_EQ(heapBall.transform.localPosition(), base) << cycle;
      EXPECT_EQ(ShownBalls(), std::vector<std::string>{"ball_unique"}) << cycle;
    }
    // One catch completes this draw of one and clears the play flag. The 500 steps that follow are
    // longer than any wait and countdown used here, yet m_Time stays at 0.
    Catcher().CatcherHit(Ball("ball_unique"));
    EXPECT_FALSE(so().m_LuckPlayFlage);
    FixedSteps(500);
    EXPECT_EQ(Machine().m_Time, 0) << "idle: nothing counts";
  }
}

TEST_F(LuckMachine, ReleasesFollowTheReservedOrderThenPlainBallsEachWithItsSound) {
  Start({T::Legend, T::Normal});
  // Must follow Start, which wrote "2". The two reserved types are used up first, and the other
  // two releases are picked at random.
  so().m_LuckCnt = "4";  // more balls than prize types
  engine::AudioLog::Clear();
  ASSERT_GT(StepsToRelease(), 0);
  std::vector<std::string> released{Shown()};
  // Scripted after the first release; the reserved second ball takes no number, so 8 and 1 go to
  // the third and fourth, "ball_008" and "ball_001".
  engine::Random::Script({8, 1});
  for (int i = 1; i < 4; ++i) {
    Catcher().CatcherHit(Ball(Shown()));
    Take().OnClick();
    released.push_back(Shown());
  }
  EXPECT_EQ(released, (std::vector<std::string>{"ball_legend", "ball_normal", "ball_008", "ball_001"}));
  EXPECT_EQ(engine::AudioLog::Count(engine::AudioEvent::Kind::OneShot, "ball_drop"), 4);
}

TEST_F(LuckMachine, ADrawOfOneEndsAtItsCatchAndTheTakeReleasesNothing) {
  Start({T::Rare});
  ASSERT_GT(StepsToRelease(), 0);
  // Raised by hand so that the catch has something to lower.
  At(std::string(lucktest::kUi) + "PanelBg/Sprite_turchx")->SetActive(true);
  Catcher().CatcherHit(Ball("ball_rare"));
  EXPECT_FALSE(so().m_LuckPlayFlage);
  // The last catch sets the catcher's count back to 0, ready for the next draw.
  EXPECT_EQ(Catcher().m_TakeItemCnt, 0);
  EXPECT_FALSE(ShownSelf(std::string(lucktest::kUi) + "PanelBg/Sprite_turchx"));
  const long reports = QuestReports();
  // The take still reports to the quests after the draw is over, but it releases nothing and
  // leaves m_BallCnt at 1.
  Take().OnClick();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Take().m_BallCnt, 1);
  EXPECT_EQ(QuestReports(), reports + 1);
}

TEST_F(LuckMachine, ADrawOfTenReleasesNineByTakeThenResetsTheCount) {
  // One gold entry per ball, so each catch has a prize to show and the index keeps step with the
  // loop.
  Data().m_LuckTakeMoneyList.assign(10, {"500", "Gold"});
  Start(std::vector<T>(10, T::Normal));
  ASSERT_GT(StepsToRelease(), 0);
  const long reports = QuestReports();
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(Shown(), "ball_normal");
    EXPECT_TRUE(so().m_LuckPlayFlage);
    Catcher().CatcherHit(Ball("ball_normal"));
    EXPECT_EQ(so().m_TakeItemIndex, i);
    Take().OnClick();
    // m_BallCnt starts at 1 for the ball the machine released itself. The ninth take makes it 10;
    // the tenth has nothing left to release and sets it back to 1.
    EXPECT_EQ(Take().m_BallCnt, i < 10 ? i + 1 : 1);
  }
  EXPECT_FALSE(so().m_LuckPlayFlage);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(QuestReports(), reports + 10);
}

// A catch counts once per release. The second hit on the same ball adds nothing, nor do a heap
// ball, the box or a prize ball that is still waiting.
TEST_F(LuckMachine, TheCatcherCountsEachReleaseOnceAndNothingElse) {
  Data().m_LuckTakeMoneyList.assign(3, {"500", "Gold"});
  Start({T::Normal, T::Normal, T::Rare});
  ASSERT_GT(StepsToRelease(), 0);
  GameObject& normal = Ball("ball_normal");
  Catcher().CatcherHit(normal);
  Catcher().CatcherHit(normal);  // a bounce
  EXPECT_EQ(Catcher().m_TakeItemCnt, 1);
  Catcher().CatcherHit(*Screen().m_LuckBall->GetChild(0));  // a stirring ball
  Catcher().CatcherHit(*At("luckyball__machine/BallCtrlBox"));
  Catcher().CatcherHit(Ball("ball_unique"));  // never released
  EXPECT_EQ(Catcher().m_TakeItemCnt, 1);
  EXPECT_EQ(so().m_TakeItemIndex, 1);

  Take().OnClick();  // the same model again
  EXPECT_EQ(Shown(), "ball_normal");
  // The same object counts again because it was put back and released anew, so the mark can't
  // belong to the ball for good.
  Catcher().CatcherHit(normal);
  EXPECT_EQ(Catcher().m_TakeItemCnt, 2);
  Take().OnClick();
  Catcher().CatcherHit(Ball("ball_rare"));
  EXPECT_FALSE(so().m_LuckPlayFlage) << "all three caught";
}

TEST_F(LuckMachine, TheTakeButtonPutsEveryPrizeBallBackAndIsBlockedOrDebounced) {
  Start({T::Normal, T::Rare, T::Legend});
  ASSERT_GT(StepsToRelease(), 0);
  // Hidden balls are moved too, so the check below covers each prize ball and not just the caught
  // one.
  for (GameObject* b : At("CreateLuckBall")->children()) b->transform.SetLocalPosition({0.5f, 0.5f, 0.5f});
  Catcher().CatcherHit(Ball("ball_normal"));

  so().IsGetItem = true;  // the fishing scene's chest is being taken
  Take().OnClick();
  EXPECT_EQ(Shown(), "ball_normal");
  // A blocked click must not count either, or a later ball of the draw would be lost.
  EXPECT_EQ(Take().m_BallCnt, 1);
  so().IsGetItem = false;

  Take().OnClick();
  EXPECT_EQ(Shown(), "ball_rare");
  // The rare ball just released is at the start place as well, because no physics step has moved
  // it.
  for (GameObject* b : At("CreateLuckBall")->children())
    EXPECT_EQ(b->transform.localPosition(), InitCreateBall::Find()->m_BallOriPos) << b->name();

  Take()._dalayTime = 0.5f;
  // With the clock at 0 or later, -1 is at least a full second back, more than the 0.5 s delay.
  // The next click therefore counts, and the one right after it, with no time passed, doesn't.
  Take()._current_time = -1;  // the last handled click long ago
  Catcher().CatcherHit(Ball("ball_rare"));
  Take().OnClick();
  EXPECT_EQ(Shown(), "ball_legend");
  Take().OnClick();  // within half a second
  EXPECT_EQ(Shown(), "ball_legend");
  // Two takes counted, 1 to 2 and 2 to 3; the blocked and the debounced click left no trace.
  EXPECT_EQ(Take().m_BallCnt, 3);
}

TEST_F(LuckMachine, OutsideTheMachineTheTakeButtonDoesNothing) {
  Start({T::Normal, T::Rare});
  ASSERT_GT(StepsToRelease(), 0);
  // Hiding the parent of the prize balls is enough for the button to take itself as outside the
  // machine: no count and no quest report.
  At("CreateLuckBall")->SetActive(false);
  const long reports = QuestReports();
  Take().OnClick();
  EXPECT_EQ(Take().m_BallCnt, 1);
  EXPECT_EQ(QuestReports(), reports);
}

TEST_F(LuckMachine, TheLastPrizeShowsAgainOnlyWhenAllowedAndTheCatcherIsShown) {
  LuckItemInfoData& d = Data();
  LuckTakeItemData rod;
  rod.m_ItemID = "A1000_0_rod_1", rod.m_Parts = "0", rod.m_ItemGrade = "1";
  d.m_LuckTakeItemList = {rod};
  d.m_LuckTakeMoneyList = {{"500", "Gold"}};
  so().m_LuckCnt = "2";
  // Two calls show both prizes and bring the index to 2, so a throw should repeat the second, the
  // gold.
  Screen().SetTakeItemPupup(false);
  Screen().SetTakeItemPupup(false);
  ASSERT_EQ(so().m_TakeItemIndex, 2);
  const std::string panel = std::string(lucktest::kUi) + "Panel_Discount/";
  GameObject& thrower = *At(panel + "Btn_Discount");
  auto* line = At(std::string(lucktest::kPopup) + "text_StageName")->GetComponent<engine::UILabel>();
  // What the popup shows after a throw: the last prize again, or "" when nothing was shown.
  auto throwIt = [&] {
    // Blanked before each throw, because the label keeps the last prize's text and would look as
    // if it had been shown again.
    line->text = "";
    thrower.GetComponent<LuckBallDiscountThrower>()->OnClick();
    return line->text;
  };
  EXPECT_EQ(throwIt(), "") << "not allowed yet";
  // This object carries both the thrower and the state handler. throwIt clicks the thrower alone,
  // so the permission changes just where the handler is clicked.
  At(panel + "Btn_Discount")->GetComponent<LuckDiscountStateHandler>()->OnClick();
  EXPECT_TRUE(LuckDiscountStateHandler::ableOpenPopUp);
  At("luckyball__machine/Catcher")->SetActive(false);
  EXPECT_EQ(throwIt(), "") << "catcher hidden";
  At("luckyball__machine/Catcher")->SetActive(true);
  EXPECT_EQ(throwIt(), "500 GOLD");
  EXPECT_EQ(so().m_TakeItemIndex, 2);
  At(panel + "Btn_DiscountClose")->GetComponent<LuckDiscountStateHandler>()->OnClick();
  EXPECT_EQ(throwIt(), "") << "forbidden again";
}

TEST_F(LuckMachine, TheBoxPushesWhatItTouchesWhileRunningAndNothingAfterTheStop) {
  GameObject& ball = *Screen().m_LuckBall->GetChild(3);
  auto* body = ball.GetComponent<engine::PhysicsBody>();
  Start({T::Normal});
  Machine().OnContactBegin(ball);
  EXPECT_EQ(body->pendingForce(), (engine::Vector3{0, 120, 0}));
  StepsToRelease();
  // The stop follows 30 steps after the release.
  FixedSteps(30);  // past the stop
  ASSERT_EQ(so().m_LuckPower, 0);
  // Forces add up until a world step uses them, so without this step the 120 from the first
  // contact would still be pending below.
  engine::PhysicsWorld::Of(ball)->Step(0.02f);  // clears the force gathered before
  Machine().OnContactBegin(ball);
  EXPECT_EQ(body->pendingForce(), (engine::Vector3{}));
}

// The physics world itself: a released ball falls through the chute into the catcher.
TEST_F(LuckMachine, AReleasedBallReachesTheCatcherAndHiddenBallsTakePartInNothing) {
  Data().m_LuckTakeMoneyList.assign(2, {"500", "Gold"});
  engine::PhysicsWorld* world = engine::PhysicsWorld::Of(*At("CreateLuckBall"));
  ASSERT_NE(world, nullptr);
  EXPECT_FALSE(world->simulating()) << "no draw, no steps";
  // Taken while the prize balls are hidden and out of the world, so one release must raise it by
  // exactly one.
  const std::size_t bodies = world->activeBodyCount();  // housing, chute, catcher, box, heap
  EXPECT_FALSE(Ball("ball_rare").GetComponent<engine::PhysicsBody>()->inWorld());

  // Two prizes keep the draw running after the first catch. With one, that catch would reset
  // m_TakeItemCnt to 0, and the loop waiting for it would never see it.
  Start({T::Rare, T::Normal});
  engine::Runtime& rt = engine::Runtime::Get();
  // The limit only keeps a failure from hanging. At 60 frames a second 600 frames are ten seconds,
  // while a release at power 130 after 1 s takes 149 steps of 0.02 s, 2.98 s.
  int frames = 0;
  while (Shown().empty() && frames < 600) rt.Step(), ++frames;
  ASSERT_EQ(Shown(), "ball_rare");
  EXPECT_TRUE(world->simulating());
  EXPECT_EQ(world->activeBodyCount(), bodies + 1);
  // The waiting ball must neither fall nor be pushed while the world steps.
  const engine::Vector3 hidden = Ball("ball_normal").transform.localPosition();
  frames = 0;
  while (Catcher().m_TakeItemCnt == 0 && frames < 120) rt.Step(), ++frames;
  EXPECT_EQ(Catcher().m_TakeItemCnt, 1) << "caught within two seconds";
  EXPECT_EQ(so().m_TakeItemIndex, 1);
  EXPECT_EQ(Ball("ball_normal").transform.localPosition(), hidden);
  // Half a second more with the ball lying on the catcher and the world still stepping, as one
  // prize is still to come.
  rt.StepFrames(30);
  EXPECT_EQ(Catcher().m_TakeItemCnt, 1) << "resting on the catcher is no second catch";
}

}  // namespace
