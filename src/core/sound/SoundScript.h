#pragma once
// The looping and long sounds: one pre-placed audio source per sound id on the scene object
// "LoopSoundManager", played, stopped and muted by id, and muted in two groups (music and
// effects) for the sound options. Callers find it by that object's name each time.
#include <array>
#include <functional>
#include <memory>

#include "core/sound/eSound.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"

enum class SoundGroup { Music, Effect };

class SoundScript : public engine::Component {
 public:
  static constexpr const char* kObjectName = "LoopSoundManager";

  // The source object of each id, named like its eSound member, in id order (set in the scene).
  engine::Weak<engine::GameObject> _0, _1, _2, _7, _8, _11, _13, _14, _16;
  engine::Weak<engine::GameObject> _18, _19, _21, _22, _27, _31, _32, _34, _35;
  engine::Weak<engine::GameObject> _37, _39, _45, _46, _47, _50, _55, _60, _66;
  engine::Weak<engine::GameObject> _67, _68, _69, _70, _71, _72, _73, _74, _75;
  engine::Weak<engine::GameObject> _76, _77, _78, _79, _80, _81, _82, _86, _95;

  struct Slot {
    engine::Weak<engine::GameObject> SoundScript::*field;
    const char* name;  ///< the field's and the eSound member's name
    int number;        ///< the sound's number in the sounds document
    SoundGroup group;
    bool byId;  ///< reached by the by-id operations and by AllStopSound
  };
  /// Every id in order.
  static const std::array<Slot, kSoundCount>& Slots();

  /// The sound manager on "LoopSoundManager", or null when that object (or its component) is absent.
  static SoundScript* Find();

  // By id; an id outside 0..44, or one of the ids without a by-id entry (9, 10, 16, 17), does nothing.
  /// Sets the id's source to loop or not and starts it from the beginning.
  void ManagedPlaySound(unsigned sound, bool loop);
  void StopSound(unsigned sound);
  void Mute(unsigned sound, bool mute);
  /// Stops every id reached by id but 0, the background music.
  void AllStopSound();
  /// Sets the mute flag of every music id, or of every effect id (9, 10, 16 and 17 included).
  void MuteBgm(bool flag);
  void MuteEffect(bool flag);

  /// Sets looping on the audio source of any object and starts it; nothing without a source.
  static void Run(engine::GameObject* source, bool loop);
  static void Stop(engine::GameObject* source);

  /// The audio source of id `sound`, whatever its by-id entry; null when out of range or unset.
  engine::AudioSource* Source(unsigned sound) const;

  /// Gives each id's source the clip of its sound number, as `clipOf` answers it (the sounds
  /// document's loaded clips). A number without a clip keeps the source's clip and is logged.
  void AssignClips(const std::function<std::shared_ptr<engine::AudioClip>(int number)>& clipOf);

  /// Applies the session's mute options (m_BgmSoundMute, m_EffectSoundMute) to the sound
  /// manager, when there is one: the scene manager's option step.
  static void ApplyMuteOptions();

 private:
  engine::AudioSource* ById(unsigned sound) const;
  void MuteGroup(SoundGroup group, bool flag);
};
