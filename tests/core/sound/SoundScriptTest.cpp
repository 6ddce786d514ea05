/*
 * Checks the table that ties 45 sound ids to their numbers, sources and clips, and what muting,
 * playing and stopping do to each id. The fixture gives every slot a child object with a source,
 * stores it in the field the slot points to, and then assigns the clips. Two id lists state which
 * ids are music and which ones the by-id calls skip, and the per-id loop compares the results with
 * them. The last tests cover the static helpers, the session mute options and the component that
 * plays a sound when shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/interfaces/Subsystems.h"
#include "core/sound/ActiveSound.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "support/ClientTest.h"
#include "support/fakes/FakeApp.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

// These are ids, not sound numbers. An id missing here is expected to follow MuteEffect instead of
// MuteBgm.
constexpr unsigned kMusic[] = {0, 1, 2, 3, 4, 24, 25, 42};
// Mute, ManagedPlaySound and StopSound pass over these ids, but the group mutes still reach them:
// id 9 is silenced by MuteEffect and keeps playing after StopSound(9).
constexpr unsigned kNoById[] = {9, 10, 16, 17};

bool In(const unsigned* first, const unsigned* last, unsigned id) {
  return std::find(first, last, id) != last;
}
bool IsMusic(unsigned id) { return In(std::begin(kMusic), std::end(kMusic), id); }
bool HasById(unsigned id) { return !In(std::begin(kNoById), std::end(kNoById), id); }

// "LoopSoundManager" with one source per id, each with a clip named after its sound number.
class SoundScriptTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // Emptied so that the events a test reads come from its own plays.
    engine::AudioLog::Clear();
    GameObject* manager = GameObject::Create("LoopSoundManager");
    sound = manager->AddComponent<SoundScript>();
    for (const SoundScript::Slot& slot : SoundScript::Slots()) {
      GameObject* obj = GameObject::Create(slot.name, manager);
      obj->AddComponent<AudioSource>();
      // The slot holds a pointer to member, so this fills the field of SoundScript that belongs to
      // the slot; Source(id) depends on it.
      sound->*slot.field = obj;
    }
    // Comes after the loop because a clip needs an existing source to go on.
    sound->AssignClips([](int number) {
      return std::make_shared<engine::AudioClip>(engine::AudioClip{"clip" + std::to_string(number), 0});
    });
  }
  // Dereferences without a check, so the id must be below kSoundCount; for larger ids
  // SoundScript::Source returns null.
  AudioSource& Source(unsigned id) { return *sound->Source(id); }
  void PlayAll() {
    for (unsigned id = 0; id < kSoundCount; ++id) Source(id).Play();
  }

  SoundScript* sound = nullptr;
};

TEST_F(SoundScriptTest, IdsFollowTheSoundNumbersInOrder) {
  const auto& slots = SoundScript::Slots();
  // Ids are positions in the table and the numbers have gaps: position 3 carries number 7, and the
  // last one, 44, carries 95.
  EXPECT_EQ(slots[3].number, 7);
  EXPECT_EQ(slots[29].number, 69);
  EXPECT_EQ(slots[39].number, 79);
  EXPECT_EQ(slots[44].number, 95);
  EXPECT_EQ(static_cast<int>(eSound::_95), 44);
  EXPECT_EQ(std::string(slots[static_cast<int>(eSound::_55)].name), "_55");
  for (unsigned id = 0; id < kSoundCount; ++id) {
    EXPECT_EQ(Source(id).clip->name, "clip" + std::to_string(slots[id].number)) << id;
  }
  EXPECT_EQ(SoundScript::Find(), sound);
}

// Every id: which group mutes it, what the by-id operations and AllStopSound do to it.
TEST_F(SoundScriptTest, GroupsMutesAndByIdOperationsPerId) {
  for (unsigned id = 0; id < kSoundCount; ++id) {
    SCOPED_TRACE("id " + std::to_string(id));
    sound->MuteBgm(true);
    EXPECT_EQ(Source(id).mute, IsMusic(id));
    sound->MuteBgm(false);
    sound->MuteEffect(true);
    EXPECT_EQ(Source(id).mute, !IsMusic(id));
    sound->MuteEffect(false);
    EXPECT_FALSE(Source(id).mute);

    sound->Mute(id, true);
    EXPECT_EQ(Source(id).mute, HasById(id));
    sound->Mute(id, false);

    sound->ManagedPlaySound(id, true);
    EXPECT_EQ(Source(id).isPlaying(), HasById(id));
    EXPECT_EQ(Source(id).loop, HasById(id));
    // Started directly on the source, so that even an id skipped by ManagedPlaySound is playing
    // when StopSound is tried on it.
    Source(id).Play();
    sound->StopSound(id);
    EXPECT_EQ(Source(id).isPlaying(), !HasById(id));
    // Ends the ids that StopSound left playing, so nothing carries over to the next round.
    Source(id).Stop();
  }
}

TEST_F(SoundScriptTest, AllStopSoundLeavesTheMusicAndTheUnaddressedIdsPlaying) {
  sound->ManagedPlaySound(0, true);
  PlayAll();
  sound->AllStopSound();
  std::set<unsigned> playing;
  for (unsigned id = 0; id < kSoundCount; ++id) {
    if (Source(id).isPlaying()) playing.insert(id);
  }
  // Of the eight music ids just 0 is left, the one also started through ManagedPlaySound; ids 1
  // and 24, started by PlayAll alone, are stopped. The other four are those in kNoById.
  EXPECT_EQ(playing, (std::set<unsigned>{0, 9, 10, 16, 17}));
}

TEST_F(SoundScriptTest, MutedMusicPlaysSilentlyAndResumesWhereItIs) {
  sound->MuteBgm(true);
  sound->ManagedPlaySound(24, false);
  EXPECT_TRUE(Source(24).isPlaying());
  EXPECT_FALSE(Source(24).audible());
  ASSERT_FALSE(engine::AudioLog::Events().empty());
  EXPECT_TRUE(engine::AudioLog::Events().back().muted);
  Step(30);
  sound->MuteBgm(false);
  EXPECT_TRUE(Source(24).audible());
  // The position moved on while the source was muted, so muting neither pauses nor restarts the
  // music.
  EXPECT_GT(Source(24).time(), 0.4f);
}

TEST_F(SoundScriptTest, IdsOutsideTheTableDoNothing) {
  PlayAll();
  // 45 is the first id past the table, and 0xFFFFFFFF is what -1 becomes when converted to
  // unsigned. All sources play beforehand, so a stop or mute that hit the wrong slot would show.
  for (unsigned id : {45u, 100u, 0xFFFFFFFFu}) {
    sound->ManagedPlaySound(id, true);
    sound->StopSound(id);
    sound->Mute(id, true);
    EXPECT_EQ(sound->Source(id), nullptr);
  }
  for (unsigned id = 0; id < kSoundCount; ++id) {
    EXPECT_TRUE(Source(id).isPlaying()) << id;
    EXPECT_FALSE(Source(id).mute) << id;
  }
}

TEST_F(SoundScriptTest, ANumberWithoutAClipKeepsTheSourceAndIsReported) {
  engine::LogCapture log;
  sound->AssignClips([](int number) {
    return number == 7 ? nullptr : std::make_shared<engine::AudioClip>(engine::AudioClip{"new", 0});
  });
  // Id 3 carries number 7, whose lookup returned null, so it keeps the clip from SetUp; id 4 takes
  // the new one.
  EXPECT_EQ(Source(3).clip->name, "clip7");
  EXPECT_EQ(Source(4).clip->name, "new");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no clip for sound number 7"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

  Source(5).clip = nullptr;  // before the sounds document is read
  sound->ManagedPlaySound(5, false);
  EXPECT_FALSE(Source(5).isPlaying());
  // Still the one warning from before: playing a source without a clip does nothing and logs
  // nothing.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SoundScriptTest, RunAndStopReachAnyObjectsSource) {
  GameObject* other = GameObject::Create("luckyball");
  auto* source = other->AddComponent<AudioSource>();
  source->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"roll", 0});
  SoundScript::Run(other, true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  SoundScript::Stop(other);
  EXPECT_FALSE(source->isPlaying());
  SoundScript::Run(GameObject::Create("silent"), true);  // no source: nothing
  SoundScript::Run(nullptr, false);
}

TEST_F(SoundScriptTest, TheOptionsStepAppliesBothSessionMutes) {
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_BgmSoundMute = true;
  so->m_EffectSoundMute = false;
  SoundScript::ApplyMuteOptions();
  EXPECT_TRUE(Source(0).mute);
  EXPECT_FALSE(Source(5).mute);
  so->m_BgmSoundMute = false;
  so->m_EffectSoundMute = true;
  SoundScript::ApplyMuteOptions();
  // The second call also lifts the music mute set by the first, so both options are applied in
  // both directions.
  EXPECT_FALSE(Source(42).mute);
  EXPECT_TRUE(Source(9).mute);
}

TEST_F(SoundScriptTest, ActiveSoundAsksForItsEffectEachTimeItIsShown) {
  auto& app = testenv::InstallFake<testenv::FakeApp>();
  std::vector<int> played;
  app.playEffectSound = [&](int index) { played.push_back(index); };
  GameObject* button = GameObject::Create("Button");
  button->SetActive(false);
  // Added while the button is inactive, so the number is in place before the first showing asks
  // for it.
  button->AddComponent<ActiveSound>()->Sound = 51;
  EXPECT_TRUE(played.empty());
  button->SetActive(true);
  button->SetActive(false);
  button->SetActive(true);
  EXPECT_EQ(played, (std::vector<int>{51, 51}));
}

}  // namespace
