/*
 * Copies the stored options into SharedObject2, then has the sound side apply them before the
 * music starts.
 */
#include "core/options/ReadSetting.h"

#include <string>

#include "core/options/OptionKeys.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Services.h"

void ReadSetting::Start() {
  const auto prefs = engine::Services::Preferences();
  const int vibFlag = prefs->GetInt(kVibFlagKey);
  engine::Log::Debug("vibFlag : " + std::to_string(vibFlag));

  SharedObject2* so = SharedObject2::GetInstance();
  // Any stored value but 1 reads as off. With effectSound 1 and bgmSound not stored, effects are
  // muted and music is not.
  so->m_EffectSoundMute = prefs->GetInt(kEffectSoundKey) == 1;
  so->m_BgmSoundMute = prefs->GetInt(kBgmSoundKey) == 1;
  so->m_VibFlage = vibFlag == 1;

  // Runs after the flags are set and before the lookup, so it happens even without a sound
  // manager.
  SoundScript::ApplyMuteOptions();
  SoundScript* sound = SoundScript::Find();
  if (!sound) {
    engine::Log::Warning("ReadSetting: no sound manager on " + std::string(SoundScript::kObjectName));
    return;
  }
  // Muting comes before the play call, so muted music does not start audibly.
  if (so->m_BgmSoundMute) sound->MuteBgm(true);
  sound->ManagedPlaySound(static_cast<unsigned>(eSound::_0), true);
}
