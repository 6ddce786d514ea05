/*
 * Turns a JSON vibration request into calls on the platform vibrator. StartVibe lets Read check
 * the three texts, then chooses between a looping pattern and a single pulse. Playing and stopping
 * both go through Connector(), so without a vibrator they do nothing.
 */
#include "app/platform/NGCM.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "app/platform/VibrationRequest.h"
#include "core/util/NJson.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Services.h"

namespace {

// long.Parse: white space around, an optional sign, decimal digits.
std::optional<long long> ParseInt64(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // std::from_chars accepts a minus sign but no plus sign, so a plus has to be removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops at the "a" and is refused, and a number too large
  // for 64 bits is an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The request's three numbers; false when one is missing, no number or a negative length.
bool Read(const std::string& data, long long& vibe, long long& rest, int& cnt) {
  const std::optional<VibrationRequest> request = NJson::Decode<VibrationRequest>(data);
  if (!request) return false;
  const auto v = ParseInt64(request->vibe);
  const auto r = ParseInt64(request->rest);
  const auto c = engine::TryParseInt32(request->cnt);
  // Zero lengths pass. The outputs are written only after this check, so a refused request leaves
  // them as they were.
  if (!v || !r || !c || *v < 0 || *r < 0) return false;
  vibe = *v;
  rest = *r;
  cnt = *c;
  return true;
}

}  // namespace

engine::IVibrator* NGCM::Connector() {
  // A service that was not there is asked for again on the next call, because only a non-null
  // pointer ends the search.
  if (!_Connector) _Connector = engine::Services::Vibrator();
  return _Connector && _Connector->Exists() ? _Connector.get() : nullptr;
}

void NGCM::StartVibe(const std::string& data) {
  long long vibe = 0;
  long long rest = 0;
  int cnt = 0;
  if (!Read(data, vibe, rest, cnt)) {
    engine::Log::Warning("NGCM: vibration request cannot be played: " + data);
    return;
  }
  if (cnt == 0) {
    // With vibe 500 and rest 200 this waits 0, vibrates 500, waits 200, vibrates 500 and waits 200
    // ms, then starts again at index 0: a cycle of 1400 ms.
    VibratorLoop({0, vibe, rest, vibe, rest}, 0);
  } else {
    VibratorOneShot(vibe);
  }
}

void NGCM::VibratorLoop(const std::vector<long long>& pattern, int repeat) {
  if (engine::IVibrator* vibrator = Connector()) vibrator->Vibrate(pattern, repeat);
}

void NGCM::VibratorOneShot(long long milliseconds) {
  if (engine::IVibrator* vibrator = Connector()) vibrator->Vibrate(milliseconds);
}

void NGCM::StopVibe() {
  if (engine::IVibrator* vibrator = Connector()) vibrator->Cancel();
}
