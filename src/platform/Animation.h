#pragma once
// A legacy-style animation player: clips by name, play, cross-fade, wrap modes, timed
// events. Nothing is posed; the player keeps which clips run, their times and weights.
//
// Clip lengths and events come from the model's file (scene or template):
//   component Animation
//     clip = "camera_opening"              # default clip, played when shown
//     playAutomatically = true
//     cullingType = "AlwaysAnimate"        # or "BasedOnRenderers"; no effect headless
//     clips = [["camera_opening", 3.5, "once", [[1.25, "StarSound", 14], [3.5, "EndTensionAni"]]],
//              ["idle", 2.0, "loop"]]
// A clip entry is [name, length in seconds, "loop" or "once", optional events]; an
// event is [clip time, operation name, optional argument]. Tests may build clips in code.
//
// Timing: the player advances in its Update by Time::deltaTime(), so it stands still
// at time scale 0. Events fire on the main thread during that Update, in time order,
// through GameObject::SendMessage; an event at time t fires in the frame whose advance
// crosses t (t = 0 in the first frame after a start, t = length when a once clip ends).
// Play and CrossFade keep the time of a clip that is already playing; Stop rewinds.
// A clip fading out keeps running, events included, until its weight reaches 0.
// Hiding the object stops every clip; showing it again plays the default clip from the
// start when playAutomatically is set.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/Value.h"

namespace engine {

enum class WrapMode { Once, Loop };
enum class AnimationCulling { AlwaysAnimate, BasedOnRenderers };

struct AnimationEvent {
  float time = 0;  ///< Seconds from the clip's start.
  std::string functionName;
  Value argument;  ///< None, or an int (as in "StarSound(14)").
};

struct AnimationClip {
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;  ///< The wrap mode a state takes when the clip is added.
  std::vector<AnimationEvent> events;  ///< In time order.

  /// Inserts an event after those at the same or earlier times.
  void AddEvent(AnimationEvent e);
};

/// One clip as added to a player, under its own name.
class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  float length() const { return clip_ ? clip_->length : 0; }
  bool enabled() const { return enabled_; }
  float weight() const { return weight_; }
  /// Time::time() when the clip last started from the beginning.
  double startTime() const { return startTime_; }

  WrapMode wrapMode = WrapMode::Once;
  float time = 0;  ///< Seconds into the clip.

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  bool enabled_ = false;
  bool fresh_ = false;  // not advanced since it started: an event at time 0 is still due
  float weight_ = 0;
  float fadeTarget_ = 1;
  float fadeRate_ = 0;  // weight per second while fading
  double startTime_ = 0;
  unsigned generation_ = 0;  // bumped on every start and stop
};

class Animation : public Component {
 public:
  /// The default clip.
  std::shared_ptr<AnimationClip> clip;
  bool playAutomatically = true;
  AnimationCulling cullingType = AnimationCulling::BasedOnRenderers;

  /// Adds `c` under `name`; a clip already under that name is replaced.
  void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name);
  /// The state of that name, or null.
  AnimationState* GetState(std::string_view name) const;
  AnimationState* operator[](std::string_view name) const { return GetState(name); }
  /// The clip added under `name`, or null.
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }
  /// Makes the clip added under `name` the default (or the first one added under that name
  /// later, before the component wakes).
  void SetDefaultClip(const std::string& name);

  /// Plays the default clip. False when there is none.
  bool Play();
  /// Switches to the clip at once, stopping the others. False (with a warning) when unknown.
  bool Play(std::string_view name);
  /// Fades the clip in and the others out over `fadeLength` seconds; 0 switches at once.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  AnimationState* Find(std::string_view name, const char* what) const;
  void Begin(AnimationState& s);
  void StopState(AnimationState& s);
  /// Fires the events in (from, to] ([from, to] for a fresh start); false when a handler
  /// restarted or stopped the state or destroyed the player.
  bool FireEvents(AnimationState& s, float from, float to, bool includeFrom);
  bool Advance(AnimationState& s, float dt);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::string pendingDefault_;
  std::vector<AnimationState*> running_;  // a frame's running states, kept so a frame allocates nothing
};

/// Reads the "clips" field of a file's Animation component value; "" or the reason it is malformed.
std::string ParseAnimationClips(const Value& v, std::vector<std::shared_ptr<AnimationClip>>& out);
/// The clips of the first Animation component in a template (file order), without making
/// the objects: how code takes clips from a loaded animation model. Empty when it has none.
std::vector<std::shared_ptr<AnimationClip>> AnimationClipsOf(const Template& tmpl);

}  // namespace engine
