#include "platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {

std::vector<AudioEvent>& Store() {
  static std::vector<AudioEvent> events;
  return events;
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
  playing_ = true;
  time_ = 0;
  AudioLog::Add({AudioEvent::Kind::Play, gameObject()->Path(), clip->name, mute, volume, Time::frameCount()});
}

void AudioSource::Stop() {
  const bool wasPlaying = playing_;
  playing_ = false;
  time_ = 0;
  if (wasPlaying)
    AudioLog::Add({AudioEvent::Kind::Stop, gameObject()->Path(), clip ? clip->name : "", mute, volume,
                   Time::frameCount()});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("PlayOneShot without a clip on " + gameObject()->Path());
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  oneShots_.push_back({oneShot, volumeScale, 0});
  AudioLog::Add({AudioEvent::Kind::OneShot, gameObject()->Path(), oneShot->name, mute, volume * volumeScale,
                 Time::frameCount()});
  Log::Debug("one-shot " + oneShot->name + " on " + gameObject()->Path() + (mute ? " (muted)" : ""));
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  oneShots_.clear();
}

void AudioSource::Update() {
  const float dt = Time::unscaledDeltaTime();
  if (playing_) {
    time_ += dt;
    const float length = clip ? clip->length : 0;
    if (length > 0 && time_ >= length) {
      if (loop) {
        time_ = std::fmod(time_, length);
      } else {
        Stop();
      }
    }
  }
  for (auto& s : oneShots_) s.time += dt;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length; });
}

const std::vector<AudioEvent>& AudioLog::Events() { return Store(); }

int AudioLog::Count(AudioEvent::Kind kind, const std::string& clip) {
  const auto& ev = Store();
  return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const AudioEvent& e) {
    return e.kind == kind && (clip.empty() || e.clip == clip);
  }));
}

void AudioLog::Clear() { Store().clear(); }

void AudioLog::Add(AudioEvent e) { Store().push_back(std::move(e)); }

}  // namespace engine
