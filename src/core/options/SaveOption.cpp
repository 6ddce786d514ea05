/*
 * Writes the option flags from SharedObject2 to the preferences, then raises two option flags
 * there. The stored form has to match what ReadSetting reads back at start.
 */
#include "core/options/SaveOption.h"

#include "core/options/OptionKeys.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace {
const char* Flag(bool on) { return on ? "True" : "False"; }
}  // namespace

void SaveOption::OnClick() {
  // A click refused by the delay check stores nothing and leaves the flags alone.
  if (_check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  engine::Log::Debug(std::string("SaveOption effect mute: ") + Flag(so->m_EffectSoundMute) +
                     " bgm mute: " + Flag(so->m_BgmSoundMute) + " vibration: " + Flag(so->m_VibFlage));
  const auto prefs = engine::Services::Preferences();
  // Stored as 1 or 0 because ReadSetting tests for exactly 1.
  prefs->SetInt(kEffectSoundKey, so->m_EffectSoundMute ? 1 : 0);
  prefs->SetInt(kBgmSoundKey, so->m_BgmSoundMute ? 1 : 0);
  prefs->SetInt(kVibFlagKey, so->m_VibFlage ? 1 : 0);
  // Written at once: a phone kills a backgrounded app without a quit to save them.
  prefs->Save();
  so->g_OptingSecond = true;
  so->g_OptionFirst = true;
}
