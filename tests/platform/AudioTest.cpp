/*
 * Drives an AudioSource frame by frame and checks its state against the records it leaves in
 * AudioLog. The fixture gives each test one started source on a root object; a test sets a clip
 * and flags, calls Play, PlayOneShot or Stop, then lets Step move time on by 1/60 s a frame.
 * AudioLog and Resources are reached through static calls and so outlive a single test, which is
 * why they are emptied on both sides of it. Clips are mostly built in memory, and the last test
 * loads one through a prefab instead.
 */
#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Bypasses Resources, so no asset file is needed. Each call makes a separate object, so a test
// that compares clips by pointer has to keep the one it got.
std::shared_ptr<AudioClip> Clip(std::string name, float length) {
  return std::make_shared<AudioClip>(AudioClip{std::move(name), length});
}

class Audio : public testenv::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the object and its component are created on top of it.
    EngineTest::SetUp();
    Resources::ResetForTests();
    AudioLog::Clear();
    obj = GameObject::Create("LoopSoundManager");
    source = obj->AddComponent<AudioSource>();
    Step();  // started
  }
  void TearDown() override {
    AudioLog::Clear();
    Resources::ResetForTests();
    EngineTest::TearDown();
  }
  // Plain pointers that the fixture never deletes; SetUp assigns them afresh for each test.
  GameObject* obj = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(Audio, PlayRunsFromTheStartUntilTheClipEndsOrLoops) {
  source->clip = Clip("reel", 0.5f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Step(15);  // 0.25 s
  EXPECT_NEAR(source->time(), 0.25f, 1e-4);
  source->Play();  // from the start again
  EXPECT_EQ(source->time(), 0);
  Step(40);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  Step(40);  // 0.667 s into a 0.5 s loop
  EXPECT_TRUE(source->isPlaying());
  // 40 frames are 0.667 s; less one full pass of 0.5 s leaves 0.167 s, or 1/6.
  EXPECT_NEAR(source->time(), 1.0f / 6, 1e-3);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::Play, "reel"), 3);
  // One Stop comes from the clip running out and one from the call above. Neither the restart in
  // mid-clip nor the loop's wrap logs a Stop.
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::Stop, "reel"), 2);
}

TEST_F(Audio, MutedSourceKeepsPlayingSilentlyAndIsAudibleAgainWhenUnmuted) {
  source->clip = Clip("bgm", 0);  // unknown length: runs until stopped
  source->loop = true;
  source->mute = true;
  source->Play();
  EXPECT_TRUE(AudioLog::Events().back().muted);
  Step(60);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->audible());
  const float where = source->time();
  EXPECT_GT(where, 0.9f);
  source->mute = false;
  EXPECT_TRUE(source->audible());
  // Exact equality holds because no Step runs between the two readings.
  EXPECT_EQ(source->time(), where);  // resumes where it is, not from the start
}

TEST_F(Audio, SourcesRunInUnscaledTime) {
  source->clip = Clip("fight", 10);
  source->Play();
  Time::SetTimeScale(0);
  Step(30);
  // 30 frames at 1/60 s, counted in full although the time scale is 0.
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
}

TEST_F(Audio, OneShotsOverlapEachOtherAndThePlayingClipAndAreLogged) {
  source->clip = Clip("bgm", 0);
  source->Play();
  auto hit = Clip("hit", 0.5f);
  auto voice = Clip("voice", 1.0f);
  source->PlayOneShot(hit);
  Step(6);  // 0.1 s
  source->PlayOneShot(voice, 0.5f);
  source->PlayOneShot(hit);
  ASSERT_EQ(source->oneShots().size(), 3u);
  EXPECT_EQ(source->oneShots()[0].clip, hit);
  EXPECT_TRUE(source->isPlaying());
  // Now 33 frames after the first hit, past its 0.5 s, but only 27 frames (0.45 s) after the voice
  // and the second hit.
  Step(27);  // 0.55 s: the first hit is over, the others are not
  ASSERT_EQ(source->oneShots().size(), 2u);
  EXPECT_EQ(source->oneShots()[0].clip, voice);
  Step(60);
  EXPECT_TRUE(source->oneShots().empty());
  EXPECT_TRUE(source->isPlaying());  // the clip went on all along

  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::OneShot), 3);
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::OneShot, "hit"), 2);
  // Records are in call order: bgm's Play is 0, the first hit 1, the voice 2.
  const AudioEvent& e = AudioLog::Events()[2];
  EXPECT_EQ(e.kind, AudioEvent::Kind::OneShot);
  EXPECT_EQ(e.source, "/LoopSoundManager");
  EXPECT_EQ(e.clip, "voice");
  EXPECT_FLOAT_EQ(e.volume, 0.5f);
}

// A sound restarted every frame is one record counting up; anything else in between, or the
// same clip from another source (even one whose path ends the same), starts a new record.
TEST_F(Audio, ARepeatedEventCountsUpItsRecord) {
  source->clip = Clip("hold", 1);
  GameObject* other = GameObject::Create("LoopSoundManager", GameObject::Create("Speakers"));
  auto* otherSource = other->AddComponent<AudioSource>();
  otherSource->clip = source->clip;
  // Lets the second source start before it is played.
  Step();
  for (int frame = 0; frame < 5; ++frame) {
    source->Play();
    Step();
  }
  // The fifth Play came before the loop's last Step, so its frame is one behind the current count.
  const long long lastFrame = Time::frameCount() - 1;
  otherSource->Play();
  source->Play();
  // A changed volume is enough to break the run: the next Play matches the last in source and
  // clip, yet gets its own record.
  source->volume = 0.5f;
  source->Play();
  source->Stop();
  source->Play();

  const struct {
    AudioEvent::Kind kind;
    const char* source;
    float volume;
    int times;
  } want[] = {
      {AudioEvent::Kind::Play, "/LoopSoundManager", 1, 5},
      {AudioEvent::Kind::Play, "/Speakers/LoopSoundManager", 1, 1},
      {AudioEvent::Kind::Play, "/LoopSoundManager", 1, 1},
      {AudioEvent::Kind::Play, "/LoopSoundManager", 0.5f, 1},
      {AudioEvent::Kind::Stop, "/LoopSoundManager", 0.5f, 1},
      {AudioEvent::Kind::Play, "/LoopSoundManager", 0.5f, 1},
  };
  const auto& events = AudioLog::Events();
  // Stops the test on a mismatch, since the loop below indexes want by the position in events.
  ASSERT_EQ(events.size(), std::size(want));
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, want[i].kind);
    EXPECT_EQ(events[i].source, want[i].source);
    EXPECT_EQ(events[i].clip, "hold");
    EXPECT_FLOAT_EQ(events[i].volume, want[i].volume);
    EXPECT_EQ(events[i].times, want[i].times);
  }
  // A record that counts up carries the frame of its latest event, not of its first.
  EXPECT_EQ(events[0].frame, lastFrame);
  // Count adds up the repeats and not the records, here over both sources: 5 + 1 + 1 + 1 + 1 = 9.
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::Play, "hold"), 9);
}

TEST_F(Audio, HiddenSourceStopsAndCannotStart) {
  source->clip = Clip("bgm", 0);
  source->Play();
  obj->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  LogCapture log;
  source->Play();
  source->PlayOneShot(Clip("hit", 1));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->oneShots().empty());
  // One warning for each refused call, Play and PlayOneShot, naming the object's path.
  EXPECT_EQ(log.Count(LogLevel::Warning, "/LoopSoundManager"), 2);
  // Takes effect on the next activation, even though this object has been active before.
  source->playOnAwake = true;
  obj->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, SourceFromASceneFileTakesItsClipFromSounds) {
  UseTempAssets();
  WriteAsset("Sounds/bgm_main.audio", R"({"length": 30})");
  WriteAsset("2D/Prefebs/Speaker.prefab", R"(object "Speaker"
  component AudioSource
    clip = "Sounds/bgm_main"
    loop = true
    volume = 0.5
    playOnAwake = true
object "Speaker/Broken"
  component AudioSource
    clip = "Sounds/missing"
)");
  LogCapture log;
  GameObject* s = Instantiate(LoadTemplate("2D/Prefebs/Speaker"));
  ASSERT_NE(s, nullptr);
  auto* a = s->GetComponent<AudioSource>();
  ASSERT_TRUE(a->clip);
  EXPECT_EQ(a->clip->name, "bgm_main");
  // Equal pointers: the prefab's clip and a direct load share one object.
  EXPECT_EQ(a->clip, Resources::Load<AudioClip>("Sounds/bgm_main"));
  EXPECT_TRUE(a->loop);
  EXPECT_FLOAT_EQ(a->volume, 0.5f);
  // No Step has run since Instantiate, so playOnAwake has already acted by the time it returns.
  EXPECT_TRUE(a->isPlaying());
  // A missing clip is logged once and leaves the source without one; the rest still loads.
  EXPECT_FALSE(s->Child("Broken")->GetComponent<AudioSource>()->clip);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
