/*
 * Steps the engine frame by frame and checks how the Animation component advances, blends and ends
 * clips, sends their events and reads them from prefab text. Events travel as messages to the
 * object that holds the Animation, where an EventSink writes down name, argument and scaled time
 * for the tests to compare. AnimationPlayer builds its clips in code and uses a frame of 0.125 s,
 * so clip times can be worked out by counting frames. AnimationFiles writes prefab files into a
 * temporary asset folder and goes through LoadTemplate, mostly followed by Instantiate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/Animation.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Takes the character's event names and records "<name>(<arg>)@<scaled time>".
struct EventSink : Component {
  std::vector<std::string> got;
  // Called after the event has been recorded, from inside the dispatch, so a test can change the
  // animation while a frame's events are still being sent.
  std::function<void(const std::string&)> onEvent;
  EventSink() {
    for (const char* n : {"StarSound", "StartSkillAct", "EndSkillAct", "ShowCastingEffect"}) {
      // `n` is captured as a pointer, which stays valid because it points at a string literal. An
      // event whose name is not registered here has no receiver on this object.
      RegisterMessage(n, [this, n](const Value& v) {
        std::ostringstream s;
        // An event without an argument gives empty brackets, as in "EndSkillAct()", and one with
        // 14 gives "StarSound(14)". The time is printed with the stream's default precision, so
        // expected strings must be built the same way.
        s << n << "(" << (v.IsNone() ? std::string() : std::to_string(v.AsInt())) << ")@" << Time::time();
        got.push_back(s.str());
        if (onEvent) onEvent(n);
      });
    }
  }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, WrapMode wrap,
                                    std::vector<AnimationEvent> events = {}) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length;
  c->wrapMode = wrap;
  for (auto& e : events) c->AddEvent(std::move(e));
  return c;
}

class AnimationPlayer : public testenv::EngineTest {
 protected:
  static constexpr float kDt = 0.125f;  // exact in binary, so event frames are certain
  void SetUp() override {
    EngineTest::SetUp();
    model = GameObject::Create("base_m");
    sink = model->AddComponent<EventSink>();
    anim = model->AddComponent<Animation>();
    anim->AddClip(Clip("idle", 2, WrapMode::Loop), "idle");
    // Has events at its very start, in the middle and exactly at its end, so the boundary cases
    // are covered by one clip.
    anim->AddClip(Clip("cast", 1, WrapMode::Once,
                       {{0, "ShowCastingEffect", {}}, {0.25f, "StarSound", 14}, {1, "EndSkillAct", {}}}),
                  "cast");
    Frames(1);  // started
  }
  void Frames(int n) { Runtime::Get().StepFrames(n, kDt); }
  GameObject* model = nullptr;
  EventSink* sink = nullptr;
  Animation* anim = nullptr;
};

TEST_F(AnimationPlayer, PlaySwitchesAtOnceOnceClipsEndLoopsWrap) {
  ASSERT_TRUE(anim->Play("idle"));
  // Four frames of 0.125 s make 0.5 s.
  Frames(4);
  EXPECT_FLOAT_EQ(anim->GetState("idle")->time, 0.5f);
  ASSERT_TRUE(anim->Play("cast"));
  EXPECT_FALSE(anim->IsPlaying("idle"));
  EXPECT_EQ(anim->GetState("idle")->time, 0);  // stopped clips are rewound
  EXPECT_TRUE(anim->IsPlaying("cast"));
  EXPECT_FLOAT_EQ(anim->GetState("cast")->weight(), 1);
  EXPECT_DOUBLE_EQ(anim->GetState("cast")->startTime(), Time::time());
  EXPECT_FLOAT_EQ(anim->GetState("cast")->length(), 1);
  Frames(2);
  anim->Play("cast");  // already playing: keeps its time
  EXPECT_FLOAT_EQ(anim->GetState("cast")->time, 0.25f);
  // Seven frames since the clip began, or 0.875 s: the last moment at which a one-second clip is
  // still playing.
  Frames(5);
  EXPECT_TRUE(anim->isPlaying());
  Frames(1);  // reaches 1.0
  EXPECT_FALSE(anim->isPlaying());

  anim->Play("idle");
  Frames(17);  // 2.125 s into a 2 s loop
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(anim->GetState("idle")->time, 0.125f);

  LogCapture log;
  EXPECT_FALSE(anim->Play("Skill_Camera_jerk"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Skill_Camera_jerk"), 1);
  EXPECT_TRUE(anim->IsPlaying("idle"));  // an unknown clip changes nothing
}

TEST_F(AnimationPlayer, WrapModeIsPerAddedClip) {
  // Changes the state made for this name, not the clip behind it. Ten frames are 1.25 s, so the
  // looping state wraps to 0.25.
  anim->GetState("cast")->wrapMode = WrapMode::Loop;
  anim->Play("cast");
  Frames(10);
  EXPECT_TRUE(anim->IsPlaying("cast"));
  EXPECT_FLOAT_EQ(anim->GetState("cast")->time, 0.25f);
  // The same clip under another name keeps the clip's own mode.
  anim->AddClip(anim->GetClip("cast"), "cast_once");
  EXPECT_EQ(anim->GetState("cast_once")->wrapMode, WrapMode::Once);
}

TEST_F(AnimationPlayer, CrossFadeOfZeroSwitchesAtOnceLongerFadesBothWays) {
  anim->Play("idle");
  anim->CrossFade("cast", 0);
  EXPECT_FALSE(anim->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(anim->GetState("cast")->weight(), 1);

  anim->Play("idle");
  // Starts a fade of 0.5 s. After two frames, 0.25 s, both weights are 0.5; after four the new
  // clip has full weight and the old one is stopped.
  anim->CrossFade("cast", 0.5f);
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_TRUE(anim->IsPlaying("cast"));
  Frames(2);
  EXPECT_FLOAT_EQ(anim->GetState("cast")->weight(), 0.5f);
  EXPECT_FLOAT_EQ(anim->GetState("idle")->weight(), 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(anim->GetState("cast")->weight(), 1);
  EXPECT_FALSE(anim->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(anim->GetState("cast")->time, 0.5f);  // the new clip ran from the fade's start
}

TEST_F(AnimationPlayer, EventsFireAtTheirClipTimesWithTheirArgument) {
  anim->Play("cast");
  // Play does not advance the clock, so this is the clip's start. An event is stamped with the
  // time of the frame that sends it: the one at 0 comes out at t0 + 0.125.
  const double t0 = Time::time();
  Frames(8);
  // Formats through a stream just as EventSink does, so both sides round alike.
  auto at = [&](const char* what, double dt) {
    std::ostringstream s;
    s << what << "@" << t0 + dt;
    return s.str();
  };
  // 0 fires in the first frame, 0.25 in the frame that reaches it, 1.0 as the clip ends.
  EXPECT_EQ(sink->got, (std::vector<std::string>{at("ShowCastingEffect()", 0.125), at("StarSound(14)", 0.25),
                                                 at("EndSkillAct()", 1.0)}));
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationPlayer, LoopingClipFiresItsEventsEveryLap) {
  auto beat =
      Clip("Time_limit_warning", 0.5f, WrapMode::Loop, {{0, "StartSkillAct", {}}, {0.3f, "StarSound", 7}});
  anim->AddClip(beat, beat->name);
  anim->Play(beat->name);
  // The event at 0.3 is reached in the frames ending at 0.375 and 0.875. The third lap gets to
  // 0.125 only, so it adds a start event but no third StarSound.
  Frames(9);  // 1.125 s: laps start at 0, 0.5 and 1.0
  std::vector<std::string> names;
  // Cuts the time stamp off, leaving name and argument for the comparison.
  for (auto& g : sink->got) names.push_back(g.substr(0, g.find('@')));
  EXPECT_EQ(names, (std::vector<std::string>{"StartSkillAct()", "StarSound(7)", "StartSkillAct()",
                                             "StarSound(7)", "StartSkillAct()"}));
}

TEST_F(AnimationPlayer, AtTimeScaleZeroNothingMoves) {
  anim->Play("cast");
  Time::SetTimeScale(0);
  // Not even the event at time 0 is sent while the clock stands still. The first moving frame
  // sends it, and the next event at 0.25 is still ahead.
  Frames(20);
  EXPECT_EQ(anim->GetState("cast")->time, 0);
  EXPECT_TRUE(sink->got.empty());
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(sink->got.size(), 1u);
}

TEST_F(AnimationPlayer, AHandlerThatSwitchesClipsEndsTheOldClipsEvents) {
  // Both events of "jerk" fall into one long frame; the first switches to idle.
  auto jerk =
      Clip("Skill_Rill_jerk", 1, WrapMode::Once, {{0.1f, "StartSkillAct", {}}, {0.2f, "EndSkillAct", {}}});
  anim->AddClip(jerk, jerk->name);
  // Runs during the dispatch of the event at 0.1. The event at 0.2 lies in the same 0.5 s step but
  // belongs to a clip that has just been stopped, so it must not arrive.
  sink->onEvent = [&](const std::string& n) {
    if (n == "StartSkillAct") anim->Play("idle");
  };
  anim->Play(jerk->name);
  Runtime::Get().Step(0.5f);
  ASSERT_EQ(sink->got.size(), 1u);
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_FALSE(anim->IsPlaying(jerk->name));
}

TEST_F(AnimationPlayer, EventWithoutReceiverIsLogged) {
  anim->AddClip(Clip("breaker_01", 1, WrapMode::Once, {{0, "EndTensionAni", {}}}), "breaker_01");
  anim->Play("breaker_01");
  // Capturing starts after Play and before the frame that sends the event. EventSink has no
  // handler for this name.
  LogCapture log;
  Frames(1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "EndTensionAni"), 1);
}

class AnimationFiles : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Makes the type known under the name that the prefab text uses for it.
    ComponentRegistry::Register<EventSink>("EventSink");
    UseTempAssets();
  }
};

TEST_F(AnimationFiles, DefaultClipPlaysWhenShownAndRestartsOnReactivation) {
  // A clip row holds name, length, wrap mode and an optional list of events, each of them time,
  // function name and argument.
  WriteAsset("3D/Prefebs/luckyball__machine.prefab", R"(object "luckyball__machine"
object "luckyball__machine/BallCtrlBox"
  component EventSink
  component Animation
    clip = "BallCtrl"
    cullingType = "AlwaysAnimate"
    clips = [["BallCtrl", 4.0, "loop", [[0, "StarSound", 26]]], ["Idle", 1.0, "once"]]
)");
  GameObject* machine = Instantiate(LoadTemplate("3D/Prefebs/luckyball__machine"));
  ASSERT_NE(machine, nullptr);
  GameObject* box = machine->Child("BallCtrlBox");
  auto* anim = box->GetComponent<Animation>();
  auto* sink = box->GetComponent<EventSink>();
  ASSERT_TRUE(anim && sink);
  EXPECT_EQ(anim->cullingType, AnimationCulling::AlwaysAnimate);
  ASSERT_TRUE(anim->clip);
  EXPECT_EQ(anim->clip->name, "BallCtrl");
  EXPECT_EQ(anim->GetClipCount(), 2);
  EXPECT_TRUE(anim->IsPlaying("BallCtrl"));
  // Two frames of 0.5 s bring the four-second clip to 1.0 without a second lap, so its start event
  // has been sent once.
  Runtime::Get().StepFrames(2, 0.5f);
  EXPECT_FLOAT_EQ(anim->GetState("BallCtrl")->time, 1.0f);
  EXPECT_EQ(sink->got.size(), 1u);

  // Deactivating stops the clip. Reactivating starts the default clip from 0 instead of resuming
  // at 1.0.
  box->SetActive(false);
  EXPECT_FALSE(anim->isPlaying());
  box->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("BallCtrl"));
  EXPECT_EQ(anim->GetState("BallCtrl")->time, 0);
  Runtime::Get().Step(0.5f);
  EXPECT_EQ(sink->got.size(), 2u);  // its time-0 event fires again
}

TEST_F(AnimationFiles, ClipsAreReadFromAModelWithoutMakingIt) {
  WriteAsset("3D/Animation/Character/Male/animation_man.prefab", R"(object "animation_man"
object "animation_man/Bip01"
  component Animation
    playAutomatically = false
    clips = [["m_idle", 2.5, "loop"], ["m_gbait", 5.2, "once", [[2.6, "StarSound", 14]]]]
)");
  const size_t before = Runtime::Get().liveObjectCount();
  // Reads the clips off the template. The object count taken before must not change, which shows
  // that no object was created to get at them.
  auto clips = AnimationClipsOf(LoadTemplate("3D/Animation/Character/Male/animation_man"));
  EXPECT_EQ(Runtime::Get().liveObjectCount(), before);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[1]->name, "m_gbait");
  EXPECT_FLOAT_EQ(clips[1]->length, 5.2f);
  EXPECT_EQ(clips[1]->wrapMode, WrapMode::Once);
  ASSERT_EQ(clips[1]->events.size(), 1u);
  EXPECT_FLOAT_EQ(clips[1]->events[0].time, 2.6f);
  EXPECT_EQ(clips[1]->events[0].functionName, "StarSound");
  EXPECT_EQ(clips[1]->events[0].argument.AsInt(), 14);
  EXPECT_TRUE(AnimationClipsOf(nullptr).empty());
}

TEST_F(AnimationFiles, MalformedClipDataFailsTheFileWithItsLine) {
  // One fault a row: an unknown wrap mode, a negative length, a missing wrap mode, an event time
  // that is not a number and an unknown culling type.
  const std::vector<std::string> bad = {
      R"(clips = [["a", 1.0, "pingpong"]])",
      R"(clips = [["a", -1.0, "once"]])",
      R"(clips = [["a", 1.0]])",
      R"(clips = [["a", 1.0, "once", [["x", "F"]]]])",
      R"(cullingType = "Sometimes")",
  };
  for (const std::string& field : bad) {
    // The field lands on the third line of the file, hence the "bad.prefab:3" expected in the log.
    WriteAsset("3D/Prefebs/bad.prefab", "object \"bad\"\n  component Animation\n    " + field + "\n");
    // The same path is rewritten each round, so the scene state is reset before it is loaded
    // again.
    Scenes::ResetForTests();
    LogCapture log;
    EXPECT_EQ(Instantiate(LoadTemplate("3D/Prefebs/bad")), nullptr) << field;
    EXPECT_EQ(log.Count(LogLevel::Error, "bad.prefab:3"), 1) << field;
  }
}

TEST_F(AnimationFiles, UnknownDefaultClipIsAWarning) {
  WriteAsset("3D/Prefebs/odd.prefab", R"(object "odd"
  component Animation
    clip = "missing"
    clips = [["there", 1.0, "once"]]
)");
  LogCapture log;
  GameObject* o = Instantiate(LoadTemplate("3D/Prefebs/odd"));
  // A default name that matches no clip does not fail the file: the object is created and simply
  // plays nothing.
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(o->GetComponent<Animation>()->isPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning, "missing"), 1);
}

}  // namespace
