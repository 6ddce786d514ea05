/*
 * Drives the pre-placed audio sources through one table that ties each sound id to its scene
 * object, document number and mute group. Play, stop and single mute go through ById, which hides
 * some ids; group muting and clip assignment go through Source, which reaches them all.
 * AssignClips has to give a source its clip before ManagedPlaySound can start it. The mute options
 * come from SharedObject2 and are pushed onto whichever manager Find returns.
 */
#include "core/sound/SoundScript.h"

#include <string>

#include "core/state/SharedObject2.h"
#include "platform/Log.h"

using engine::AudioSource;
using engine::GameObject;

// The position in this table is the sound id, and it differs from the number once numbers are
// skipped: id 3 is field _7 with number 7, and id 9 is _18. Inserting or reordering a row shifts
// the ids after it, so the rows must stay in step with the ids callers pass.
const std::array<SoundScript::Slot, kSoundCount>& SoundScript::Slots() {
  static const std::array<Slot, kSoundCount> slots = {{
      {&SoundScript::_0, "_0", 0, SoundGroup::Music, true},
      {&SoundScript::_1, "_1", 1, SoundGroup::Music, true},
      {&SoundScript::_2, "_2", 2, SoundGroup::Music, true},
      {&SoundScript::_7, "_7", 7, SoundGroup::Music, true},
      {&SoundScript::_8, "_8", 8, SoundGroup::Music, true},
      {&SoundScript::_11, "_11", 11, SoundGroup::Effect, true},
      {&SoundScript::_13, "_13", 13, SoundGroup::Effect, true},
      {&SoundScript::_14, "_14", 14, SoundGroup::Effect, true},
      {&SoundScript::_16, "_16", 16, SoundGroup::Effect, true},
      {&SoundScript::_18, "_18", 18, SoundGroup::Effect, false},
      {&SoundScript::_19, "_19", 19, SoundGroup::Effect, false},
      {&SoundScript::_21, "_21", 21, SoundGroup::Effect, true},
      {&SoundScript::_22, "_22", 22, SoundGroup::Effect, true},
      {&SoundScript::_27, "_27", 27, SoundGroup::Effect, true},
      {&SoundScript::_31, "_31", 31, SoundGroup::Effect, true},
      {&SoundScript::_32, "_32", 32, SoundGroup::Effect, true},
      {&SoundScript::_34, "_34", 34, SoundGroup::Effect, false},
      {&SoundScript::_35, "_35", 35, SoundGroup::Effect, false},
      {&SoundScript::_37, "_37", 37, SoundGroup::Effect, true},
      {&SoundScript::_39, "_39", 39, SoundGroup::Effect, true},
      {&SoundScript::_45, "_45", 45, SoundGroup::Effect, true},
      {&SoundScript::_46, "_46", 46, SoundGroup::Effect, true},
      {&SoundScript::_47, "_47", 47, SoundGroup::Effect, true},
      {&SoundScript::_50, "_50", 50, SoundGroup::Effect, true},
      {&SoundScript::_55, "_55", 55, SoundGroup::Music, true},
      {&SoundScript::_60, "_60", 60, SoundGroup::Music, true},
      {&SoundScript::_66, "_66", 66, SoundGroup::Effect, true},
      {&SoundScript::_67, "_67", 67, SoundGroup::Effect, true},
      {&SoundScript::_68, "_68", 68, SoundGroup::Effect, true},
      {&SoundScript::_69, "_69", 69, SoundGroup::Effect, true},
      {&SoundScript::_70, "_70", 70, SoundGroup::Effect, true},
      {&SoundScript::_71, "_71", 71, SoundGroup::Effect, true},
      {&SoundScript::_72, "_72", 72, SoundGroup::Effect, true},
      {&SoundScript::_73, "_73", 73, SoundGroup::Effect, true},
      {&SoundScript::_74, "_74", 74, SoundGroup::Effect, true},
      {&SoundScript::_75, "_75", 75, SoundGroup::Effect, true},
      {&SoundScript::_76, "_76", 76, SoundGroup::Effect, true},
      {&SoundScript::_77, "_77", 77, SoundGroup::Effect, true},
      {&SoundScript::_78, "_78", 78, SoundGroup::Effect, true},
      {&SoundScript::_79, "_79", 79, SoundGroup::Effect, true},
      {&SoundScript::_80, "_80", 80, SoundGroup::Effect, true},
      {&SoundScript::_81, "_81", 81, SoundGroup::Effect, true},
      {&SoundScript::_82, "_82", 82, SoundGroup::Music, true},
      {&SoundScript::_86, "_86", 86, SoundGroup::Effect, true},
      {&SoundScript::_95, "_95", 95, SoundGroup::Effect, true},
  }};
  return slots;
}

SoundScript* SoundScript::Find() {
  // Kept while it shows: the persistent manager is reached on many frames.
  static engine::Weak<SoundScript> kept;
  // The weak handle turns null once the component is gone, and an object hidden in the hierarchy
  // is not accepted either. Both cases fall through to a new search by name, whose result replaces
  // the handle even when it is null, so the next call searches again.
  if (SoundScript* s = kept.get(); s && s->gameObject()->activeInHierarchy()) return s;
  GameObject* obj = GameObject::Find(kObjectName);
  SoundScript* found = obj ? obj->GetComponent<SoundScript>() : nullptr;
  kept = found;
  return found;
}

AudioSource* SoundScript::Source(unsigned sound) const {
  if (sound >= kSoundCount) return nullptr;
  // The slot stores a pointer to member, so it is applied to this instance; the static table
  // itself holds no objects. An unset or destroyed scene object gives null here.
  GameObject* obj = (this->*Slots()[sound].field).get();
  return obj ? obj->GetComponent<AudioSource>() : nullptr;
}

AudioSource* SoundScript::ById(unsigned sound) const {
  // The range test must come first, because it guards the table access after it. Ids 9, 10, 16 and
  // 17 have byId false and give null, which makes play, stop and mute by id do nothing for them.
  if (sound >= kSoundCount || !Slots()[sound].byId) return nullptr;
  return Source(sound);
}

void SoundScript::ManagedPlaySound(unsigned sound, bool loop) {
  AudioSource* source = ById(sound);
  if (!source) return;
  // Set before the clip test, so the loop flag changes even when nothing is played.
  source->loop = loop;
  // Until the sounds document has handed out its clips a source may have none.
  if (!source->clip) {
    engine::Log::Debug("SoundScript: sound " + std::to_string(sound) + " has no clip");
    return;
  }
  source->Play();
}

void SoundScript::StopSound(unsigned sound) {
  if (AudioSource* source = ById(sound)) source->Stop();
}

void SoundScript::Mute(unsigned sound, bool mute) {
  if (AudioSource* source = ById(sound)) source->mute = mute;
}

void SoundScript::AllStopSound() {
  // Starts at 1 to leave id 0 playing. The other music ids, such as 1 to 4, are stopped along with
  // the effects.
  for (unsigned id = 1; id < kSoundCount; ++id) StopSound(id);
}

void SoundScript::MuteGroup(SoundGroup group, bool flag) {
  for (unsigned id = 0; id < kSoundCount; ++id) {
    if (Slots()[id].group != group) continue;
    // Uses Source instead of ById so that the ids closed to by-id calls still follow the effects
    // option. The flag overwrites whatever Mute set earlier on a single source of the group.
    if (AudioSource* source = Source(id)) source->mute = flag;
  }
}

void SoundScript::MuteBgm(bool flag) { MuteGroup(SoundGroup::Music, flag); }

void SoundScript::MuteEffect(bool flag) { MuteGroup(SoundGroup::Effect, flag); }

void SoundScript::Run(GameObject* source, bool loop) {
  // Works on an object passed in directly, so the sound needs no row in the slot table.
  AudioSource* audio = source ? source->GetComponent<AudioSource>() : nullptr;
  if (!audio) return;
  audio->loop = loop;
  audio->Play();
}

void SoundScript::Stop(GameObject* source) {
  if (AudioSource* audio = source ? source->GetComponent<AudioSource>() : nullptr) audio->Stop();
}

void SoundScript::AssignClips(const std::function<std::shared_ptr<engine::AudioClip>(int number)>& clipOf) {
  for (unsigned id = 0; id < kSoundCount; ++id) {
    AudioSource* source = Source(id);
    if (!source) continue;
    // The clip is asked for by document number, not by id: id 3 asks for number 7. A null answer
    // leaves the source untouched, so calling this again later can fill the gaps.
    if (std::shared_ptr<engine::AudioClip> clip = clipOf(Slots()[id].number)) {
      source->clip = std::move(clip);
    } else {
      engine::Log::Warning("SoundScript: no clip for sound number " + std::to_string(Slots()[id].number) +
                           " (id " + std::to_string(id) + ")");
    }
  }
}

void SoundScript::ApplyMuteOptions() {
  SoundScript* sound = Find();
  if (!sound) return;
  const SharedObject2* so = SharedObject2::GetInstance();
  // Both groups are written on each call, so switching an option off also unmutes its sources.
  sound->MuteBgm(so->m_BgmSoundMute);
  sound->MuteEffect(so->m_EffectSoundMute);
}
