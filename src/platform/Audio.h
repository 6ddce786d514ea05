#pragma once
// Audio sources on scene objects. Headless: nothing is heard; each source keeps its
// state (clip, playing, loop, mute, volume, position in the clip, one-shots under way)
// and every start, stop and one-shot is written to AudioLog for tests. The same event again
// right after itself (a sound restarted every frame) only counts up its record.
//
// Sources advance in unscaled time (sound does not slow down with the time scale).
// A clip of unknown length (0) played normally runs until stopped; as a one-shot it is
// over at the next update.
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  /// A muted source goes on playing silently; unmuting makes it audible where it is.
  bool mute = false;
  float volume = 1;
  bool playOnAwake = false;

  /// Plays `clip` from its start. A source that is not shown and enabled logs a warning.
  void Play();
  void Stop();
  /// Plays `oneShot` once on top of whatever this source plays; earlier one-shots go on.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  bool isPlaying() const { return playing_; }
  /// Seconds into the clip.
  float time() const { return time_; }
  /// Playing, not muted and not at zero volume.
  bool audible() const { return playing_ && !mute && volume > 0; }

  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    float time = 0;
  };
  /// One-shots still sounding, oldest first.
  const std::vector<OneShot>& oneShots() const { return oneShots_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool CanPlay(const char* what) const;
  bool playing_ = false;
  float time_ = 0;
  std::vector<OneShot> oneShots_;
};

struct AudioEvent {
  enum class Kind { Play, Stop, OneShot };
  Kind kind;
  std::string source;  ///< Path of the source's object.
  std::string clip;    ///< Clip name, "" when none.
  bool muted = false;
  float volume = 1;     ///< For a one-shot: the source volume times its scale.
  long long frame = 0;  ///< The last time's frame.
  int times = 1;        ///< How often it happened in a row.
};

/// What the sources did, in order (tests read it; nothing else does).
class AudioLog {
 public:
  static const std::vector<AudioEvent>& Events();
  /// Events of one kind, optionally for one clip name, repeats included.
  static int Count(AudioEvent::Kind kind, const std::string& clip = {});
  static void Clear();
  /// What `source` did now; a repeat of the last event allocates nothing.
  static void Add(AudioEvent::Kind kind, const GameObject& source, const std::string& clip, bool muted,
                  float volume);
};

}  // namespace engine
