/*
 * Simulates audio sources without sound: each source tracks its clip position and its one-shots,
 * and reports what it does to one event list shared by the whole process. Play, Stop and
 * PlayOneShot change the state and log through AudioLog::Add, while Update advances time and ends
 * what has run out. Add folds an event equal to the last one into that record, so counting must go
 * through `times`, not the number of records.
 */
#include "platform/Audio.h"

#include <cmath>
#include <string_view>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the list exists whenever a source first logs.
std::vector<AudioEvent>& Store() {
  static std::vector<AudioEvent> events;
  return events;
}

/// Whether `path` is the path of `obj`, without building it.
bool HasPath(const GameObject* obj, std::string_view path) {
  for (; obj; obj = obj->parent()) {
    const std::string& name = obj->name();
    // Matches from the leaf upwards: for "/Room/Door", "Door" and its slash are cut off, then
    // "Room" with its own, leaving nothing at the root. The size test comes first so that the
    // index of the slash cannot wrap below zero.
    if (path.size() <= name.size() || !path.ends_with(name) || path[path.size() - name.size() - 1] != '/') {
      return false;
    }
    path.remove_suffix(name.size() + 1);
  }
  return path.empty();
}

}  // namespace

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string(what) + ": audio source on " + gameObject()->Path() +
               " is not shown or not enabled");
  return false;
}

void AudioSource::Play() {
  if (!clip) {
    Log::Warning("Play without a clip on " + gameObject()->Path());
    return;
  }
  if (!CanPlay("Play")) return;
  // A restart while playing logs another Play with no Stop between.
  playing_ = true;
  time_ = 0;
  AudioLog::Add(AudioEvent::Kind::Play, *gameObject(), clip->name, mute, volume);
}

void AudioSource::Stop() {
  const bool wasPlaying = playing_;
  playing_ = false;
  time_ = 0;
  // Stopping a silent source logs nothing, so OnDisable can call this unconditionally.
  if (wasPlaying) {
    static const std::string kNoClip;
    AudioLog::Add(AudioEvent::Kind::Stop, *gameObject(), clip ? clip->name : kNoClip, mute, volume);
  }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("PlayOneShot without a clip on " + gameObject()->Path());
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  oneShots_.push_back({oneShot, volumeScale, 0});
  AudioLog::Add(AudioEvent::Kind::OneShot, *gameObject(), oneShot->name, mute, volume * volumeScale);
  Log::Debug("one-shot " + oneShot->name + " on " + gameObject()->Path() + (mute ? " (muted)" : ""));
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  // One-shots are dropped without an event of their own.
  oneShots_.clear();
}

void AudioSource::Update() {
  if (!playing_ && oneShots_.empty()) return;  // most sources are silent on most frames
  const float dt = Time::unscaledDeltaTime();
  if (playing_) {
    time_ += dt;
    const float length = clip ? clip->length : 0;
    if (length > 0 && time_ >= length) {
      if (loop) {
        // Keeps the overshoot, even over several lengths: 5.5 s into a 2 s clip becomes 1.5 s.
        time_ = std::fmod(time_, length);
      } else {
        Stop();
      }
    }
  }
  for (auto& s : oneShots_) s.time += dt;
  // The clip is never null here, as PlayOneShot turns null away before storing.
  std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length; });
}

const std::vector<AudioEvent>& AudioLog::Events() { return Store(); }

int AudioLog::Count(AudioEvent::Kind kind, const std::string& clip) {
  const auto& ev = Store();
  int n = 0;
  for (const AudioEvent& e : ev) {
    // A sound restarted three times in a row is one record with `times` 3 and counts as 3.
    if (e.kind == kind && (clip.empty() || e.clip == clip)) n += e.times;
  }
  return n;
}

void AudioLog::Clear() { Store().clear(); }

void AudioLog::Add(AudioEvent::Kind kind, const GameObject& source, const std::string& clip, bool muted,
                   float volume) {
  auto& ev = Store();
  if (!ev.empty()) {
    AudioEvent& last = ev.back();
    // The cheap comparisons run first and the walk up the parents last. Volumes must match
    // exactly, so one-shots with different scales get separate records.
    if (last.kind == kind && last.clip == clip && last.muted == muted && last.volume == volume &&
        HasPath(&source, last.source)) {
      ++last.times;
      last.frame = Time::frameCount();
      return;
    }
  }
  ev.push_back({kind, source.Path(), clip, muted, volume, Time::frameCount()});
}

}  // namespace engine
