/*
 * Runs the script driver on small scenes written to a temporary asset folder and checks its return
 * code, its output and the state it leaves in the engine. A script is first parsed into steps,
 * where mistakes are reported with file and line, and then run step by step until the end or the
 * first failure. Steps that wait for something are tested with a component that changes the scene
 * after a set number of frames. Pacing is tested with a made-up clock, so no test really sleeps
 * for it. Runtime::Reset separates runs that share one test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Driver.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/UIWidgets.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Stands for an answer from a peer: after `frames` frames it shows "UI/Popup" and sets the label.
class ArrivesLater : public Component {
 public:
  int frames = 0;
  // Acts once, in the update where the count reaches zero: a value of 30 means the thirtieth
  // update. After that the count is negative, and the early return is taken from then on.
  void Update() override {
    if (--frames != 0) return;
    GameObject::Find("UI")->Child("Popup")->SetActive(true);
    GameObject::Find("UI")->Child("Cover")->SetActive(false);
    GameObject::Find("UI/Label")->GetComponent<UILabel>()->text = "arrived";
  }
};

// Records the presses and releases it is given.
class PressLog : public Component {
 public:
  // Static, so a test can read it without looking up the component in the loaded scene. It also
  // outlasts the scene, so a test has to clear it first.
  static inline std::string log;
  void OnPress(bool pressed) override { log += pressed ? "down," : "up,"; }
  void OnClick() override { log += "click,"; }
};

class DriverRun : public testenv::EngineTest {
 protected:
  // Component types are registered before a scene that names them is loaded. In the title scene,
  // Locked has a link but no collider and Popup starts inactive, which gives the failing steps
  // below something to fail on.
  void SetUp() override {
    EngineTest::SetUp();
    UseTempAssets();
    WriteAsset("scenes/build-index.txt", "16 Scene_Title\n11 Scene_main\n");
    WriteAsset("scenes/Scene_Title.scene",
               "object \"UI\"\nobject \"UI/Start\"\n  component BoxCollider\n  component SceneLink\n"
               "    scene = \"Scene_main\"\nobject \"UI/Locked\"\n  component SceneLink\n    scene = "
               "\"Scene_main\"\n"
               "object \"UI/Popup\" active=false\n");
    WriteAsset("scenes/Scene_main.scene", "object \"Main\"\n");
    ComponentRegistry::Register<PressLog>("PressLog");
    WriteAsset("scenes/Scene_Press.scene",
               "object \"UI\"\nobject \"UI/Button\"\n  component BoxCollider\n  component PressLog\n");
    // Naming the field lets the scene file set it, as its line "frames = 30" does.
    ComponentRegistry::Register<ArrivesLater>("ArrivesLater").Field("frames", &ArrivesLater::frames);
    WriteAsset("scenes/Scene_Later.scene",
               "object \"UI\"\n  component ArrivesLater\n    frames = 30\nobject \"UI/Label\"\n"
               "  component UILabel\n    text = \"waiting\"\nobject \"UI/Popup\" active=false\nobject "
               "\"UI/Cover\"\n");
  }
  // Returns -1 when the script does not parse, which keeps a mistake in a test apart from 0 for
  // success and 1 for a failed step. The output is replaced on each run that gets past parsing.
  int RunScript(const std::string& text, std::string& output) {
    std::string error;
    auto steps = Driver::Parse(text, "test.txt", error);
    EXPECT_TRUE(steps) << error;
    if (!steps) return -1;
    std::ostringstream out;
    Driver d(out);
    // Long enough for the change after 30 frames in Scene_Later, short enough that a wait that
    // must fail ends soon.
    d.waitLimitFrames = 120;
    int rc = d.Run(*steps, "test.txt");
    output = out.str();
    return rc;
  }
};

TEST_F(DriverRun, WalksScenesAndReportsEachScreenOnce) {
  std::string out;
  EXPECT_EQ(RunScript("load Scene_Title\nexpect-hidden UI/Popup\nclick UI/Start\nwait-scene Scene_main\n"
                      "expect-shown Main\nframes 3\nseconds 0.5\n",
                      out),
            0);
  // Seven steps run across two scenes, yet each scene is named once, when it is entered.
  EXPECT_EQ(out, "screen: Scene_Title\nscreen: Scene_main\n");
}

// A press puts the button down for a frame and lifts it in the next; it is no click.
TEST_F(DriverRun, APressIsADownThenAnUp) {
  PressLog::log.clear();
  std::string out;
  EXPECT_EQ(RunScript("load Scene_Press\npress UI/Button\n", out), 0) << out;
  EXPECT_EQ(PressLog::log, "down,up,");
  // The second script starts on a fresh engine, so nothing of the first scene is left when its
  // steps look for objects.
  Runtime::Reset();
  LogCapture quiet;
  EXPECT_EQ(RunScript("load Scene_Press\npress UI/Nothing\n", out), 1);
  EXPECT_NE(out.find("test.txt:2: step failed: UI/Nothing is not shown"), std::string::npos) << out;
}

TEST_F(DriverRun, WaitStepsLastUntilTheAnswerArrivesAndNoLonger) {
  std::string out;
  // An expect step looks once at the present state, a wait step lets frames pass until the state
  // is reached. The label still says waiting right after the load. Once it has changed, the popup
  // is already shown and the cover hidden, since all three change in the same update.
  EXPECT_EQ(RunScript("load Scene_Later\nexpect-text UI/Label waiting\nwait-text UI/Label arrived\n"
                      "wait-shown UI/Popup\nexpect-hidden UI/Cover\n",
                      out),
            0)
      << out;
  Runtime::Reset();
  LogCapture quiet;
  EXPECT_EQ(RunScript("load Scene_Later\nwait-shown UI/Popup\n", out), 0) << out;
  Runtime::Reset();
  EXPECT_EQ(
      RunScript("load Scene_Later\nexpect-shown UI/Cover\nwait-hidden UI/Cover\nexpect-shown UI/Popup\n",
                out),
      0)
      << out;
  // Past the limit a wait fails like the matching expectation.
  Runtime::Reset();
  // The label changes long before the limit, so the message quotes the text shown when the wait
  // gave up, not the one it started with.
  EXPECT_EQ(RunScript("load Scene_Later\nwait-text UI/Label never\n", out), 1);
  EXPECT_NE(out.find("test.txt:2: step failed: UI/Label shows \"arrived\", not \"never\""), std::string::npos)
      << out;
  Runtime::Reset();
  EXPECT_EQ(RunScript("load Scene_Later\nwait-shown UI/Nothing\n", out), 1);
  EXPECT_NE(out.find("test.txt:2: step failed: UI/Nothing is not shown"), std::string::npos) << out;
  Runtime::Reset();
  // UI/Label stays shown throughout, so this wait can end in no other way than by its limit.
  EXPECT_EQ(RunScript("load Scene_Later\nwait-hidden UI/Label\n", out), 1);
  EXPECT_NE(out.find("test.txt:2: step failed: UI/Label is shown"), std::string::npos) << out;
}

TEST_F(DriverRun, AFailedStepStopsTheRunWithTheShownTree) {
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"load Scene_Title\nexpect-shown UI/Popup\nprint never\n",
       "test.txt:2: step failed: UI/Popup is not shown"},
      {"load Scene_Title\nclick UI/Locked\n", "test.txt:2: step failed: UI/Locked has no enabled collider"},
      {"load Scene_Title\nwait-scene Scene_Else\n",
       "test.txt:2: step failed: the scene is Scene_Title, not Scene_Else"},
      {"load Nowhere\n", "test.txt:1: step failed: scene Nowhere did not load"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Runtime::Reset();
    std::string out;
    LogCapture quiet;
    EXPECT_EQ(RunScript(c.script, out), 1);
    EXPECT_NE(out.find(c.failure), std::string::npos) << out;
    // The first script has a print step behind the failing one; its word must not appear, since
    // the run stops at the failure.
    EXPECT_EQ(out.find("never"), std::string::npos);
    // Where the scene itself did not load there is no title tree to look for. In the other cases
    // the listing is indented by depth and names the components in brackets.
    if (std::string(c.script).find("Nowhere") == std::string::npos) {
      EXPECT_NE(out.find("shown objects:\nUI\n  Start [BoxCollider] [SceneLink]\n"), std::string::npos)
          << out;
    }
  }
}

TEST_F(DriverRun, PointerStepsHoldMoveAndLetGoOfThePrimaryButton) {
  std::string out;
  ASSERT_EQ(RunScript("load Scene_Title\npointer-down 10 20\npointer-move 30.5 40\n", out), 0) << out;
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector2{30.5f, 40}));
  // A second script on the same engine, without a reset. The held button belongs to Input and not
  // to the Driver object, so a new driver can let it go.
  ASSERT_EQ(RunScript("pointer-up 30.5 40\nframes 1\n", out), 0) << out;
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

// With live peers a frame takes its length of wall time only while an answer is awaited (or on
// every frame when paced); without them no frame waits. Paced frames lie 1/60 s apart on the
// wall clock from the first of a run of them.
TEST_F(DriverRun, OnlyTheFramesThatAwaitAnAnswerTakeWallTime) {
  using Clock = Driver::Clock;
  struct Case {
    bool realTime;
    bool paced;
    bool hook;  // false: nothing tells whether an answer is awaited
    std::vector<long long> pacedFrames;
  };
  const std::vector<long long> all = {1, 2, 3, 4, 5, 6, 7, 8};
  // Without the hook nobody can say that a frame is not awaiting an answer, so each of the eight
  // frames takes its time. Without real time, none does, even when paced and with answers due.
  const Case cases[] = {
      {true, false, true, {3, 4, 5, 7}},
      {true, true, true, all},
      {true, false, false, all},
      {false, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.realTime << c.paced << c.hook);
    Runtime::Reset();
    Settings::Set("driver.real_time", c.realTime ? "true" : "false");
    Settings::Set("driver.paced", c.paced ? "true" : "false");
    // Requests in flight during frames 3 to 5 and 7.
    if (c.hook) {
      Driver::SetAnswerWait([] {
        const long long f = Runtime::Get().frameCount;
        return (f >= 3 && f <= 5) || f == 7;
      });
    } else {
      Driver::SetAnswerWait(nullptr);
    }
    std::ostringstream out;
    Driver d(out);
    Clock::time_point wall{};
    std::vector<long long> paced;
    std::vector<Clock::duration> gaps;
    // The clock stands still until the driver asks to sleep, and then jumps to the moment asked
    // for. Each recorded gap is therefore exactly the wait the driver wanted, and the test itself
    // takes no such time.
    d.now = [&] { return wall; };
    d.sleepUntil = [&](Clock::time_point t) {
      paced.push_back(Runtime::Get().frameCount);
      gaps.push_back(t - wall);
      wall = t;
    };
    std::string error;
    auto steps = Driver::Parse("frames 8\n", "test.txt", error);
    ASSERT_TRUE(steps) << error;
    EXPECT_EQ(d.Run(*steps, "test.txt"), 0);
    EXPECT_EQ(paced, c.pacedFrames);
    // This also holds for frame 7, which starts a new run: frame 6 did not wait, so its schedule
    // begins again from the clock's present time instead of carrying on from frame 5.
    for (Clock::duration gap : gaps) EXPECT_NEAR(std::chrono::duration<double>(gap).count(), 1.0 / 60, 1e-6);
    // Game time is the same either way.
    EXPECT_NEAR(Runtime::Get().realtime, 8.0 / 60, 1e-6);
  }
  // The hook is static and would otherwise stay in force for later tests.
  Driver::SetAnswerWait(nullptr);
}

TEST(DriverParse, SyntaxErrorsNameTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"load A\njump B\n", "s.txt:2: unknown step jump"},
      {"\n\nclick\n", "s.txt:3: click takes 1 argument(s)"},
      {"print \"open\n", "s.txt:1: unclosed quote"},
      {"frames -1\n", "s.txt:1: frames needs a non-negative number"},
      {"seconds soon\n", "s.txt:1: seconds needs a non-negative number"},
      {"pointer-move 10\n", "s.txt:1: pointer-move takes 2 argument(s)"},
      {"pointer-down left 5\n", "s.txt:1: pointer-down needs a pixel position x y"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Driver::Parse(c.script, "s.txt", error));
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  auto steps = Driver::Parse("click \"UI Root (2D)/Camera\"  # comment\n", "s.txt", error);
  ASSERT_TRUE(steps);
  // The quoted path stays one argument despite its spaces, and the text from the # on is dropped.
  EXPECT_EQ((*steps)[0].args[0], "UI Root (2D)/Camera");
}

}  // namespace

TEST(DriverParse, QuotedArgumentsKeepEscapesAndSpacesAnywhere) {
  // A long run of plain characters, to show that neither the length of an argument nor an escape
  // right after such a run disturbs the parsing.
  const std::string run(200, 'p');
  struct Case {
    std::string line;
    std::vector<std::string> args;
  };
  // Empty quotes give one empty argument, not none. Inside quotes, \n becomes a line break, a
  // doubled backslash becomes one, and an unknown escape such as \q loses its backslash. In the
  // last line the doubled backslash is used up as a pair, so the quote after it really closes.
  const std::vector<Case> cases = {
      {R"(print "")", {""}},
      {"print \"UI Root (2D)/" + run + "\"", {"UI Root (2D)/" + run}},
      {R"(print "say \"hi\"\nthen go")", {"say \"hi\"\nthen go"}},
      {R"(print "a \\ b \q")", {"a \\ b q"}},
      {R"(type "A/B" "x # not a comment")", {"A/B", "x # not a comment"}},
      {"type plain \"" + run + "\\\\\"\t# trailing", {"plain", run + "\\"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    auto steps = Driver::Parse(c.line + "\n", "s.txt", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 1u);
    EXPECT_EQ((*steps)[0].args, c.args);
  }
  std::string error;
  // Here the backslash belongs to the quote, which becomes part of the text, so nothing closes the
  // argument before the line ends.
  EXPECT_FALSE(Driver::Parse("print \"ends in an escape\\\n", "s.txt", error));
  EXPECT_EQ(error, "s.txt:1: unclosed quote");
}
