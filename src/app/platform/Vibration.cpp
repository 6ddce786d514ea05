/*
 * Looks a vibration pattern up by its index and hands its length, pause and count to the Android
 * bridge as text. CalculateVibTime plays nothing: it measures frame time against the pattern's
 * length, using counters and flags in SharedObject2, and clears m_StateVib when the time is up.
 */
#include "app/platform/Vibration.h"

#include <memory>

#include "app/platform/AndroidComBase.h"
#include "core/state/SharedObject2.h"
#include "data/tables/VibratorData.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"

using engine::TextOrEmpty;

namespace {

// The pattern and the bridge, or null when either is missing.
std::shared_ptr<const VibratorInfo> Pattern(const std::string& index, AndroidComBase*& host) {
  // A non-null result means that host is set too, so callers test only the result.
  auto info = VibratorData::GetVibratorInfo(index);
  if (!info) return nullptr;
  host = AndroidComBase::Find();
  return host ? info : nullptr;
}

}  // namespace

void Vibration::SetVibrator(const std::string& index) {
  AndroidComBase* host = nullptr;
  const auto info = Pattern(index, host);
  if (!info) return;
  const std::string& time = TextOrEmpty(info->m_VibratorTime);
  const std::string& rest = TextOrEmpty(info->m_VibratorRestTime);
  const std::string& cnt = TextOrEmpty(info->m_VibratorCnt);
  host->StartVibrator(time, rest, cnt);
  engine::Log::Debug("Index : " + index + " VibInfo  " + time + "  " + rest + "  " + cnt);
}

void Vibration::SetForceVibrator(const std::string& index) {
  AndroidComBase* host = nullptr;
  if (const auto info = Pattern(index, host)) {
    host->StartForceVibrator(TextOrEmpty(info->m_VibratorTime), TextOrEmpty(info->m_VibratorRestTime),
                             TextOrEmpty(info->m_VibratorCnt));
  }
}

bool Vibration::CalculateVibTime(const std::string& index) {
  SharedObject2* so = SharedObject2::GetInstance();
  if (!so->m_StateVib) return true;
  // The length is read once per state change and kept in m_VibTimeTemp; in later frames `index`
  // has no effect.
  if (so->m_FishStateChange) {
    // An unknown pattern, or one whose length is no number, lasts no time.
    const auto info = VibratorData::GetVibratorInfo(index);
    const float ms = info ? engine::TryParseFloat(TextOrEmpty(info->m_VibratorTime)).value_or(0.0f) : 0.0f;
    so->m_VibTimeTemp = ms / 1000.0f;
    so->m_FishStateChange = false;
  }
  so->m_StateVibTime += engine::Time::deltaTime();
  // Lengths are in milliseconds and frame times in seconds: a 500 ms pattern becomes 0.5, so with
  // frames of 0.25 s the second one ends it. A length of 0 ends in the same frame.
  if (so->m_StateVibTime >= so->m_VibTimeTemp) {
    so->m_StateVibTime = 0;
    so->m_StateVib = false;
    return true;
  }
  return false;
}
