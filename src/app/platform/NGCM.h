#pragma once
// The vibrator bridge: plays a vibration request {"vibe","rest","cnt"} on the device vibrator
// (the platform's vibrator service, fetched on first use and kept).
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vibrator.h"

class NGCM : public engine::Component {
 public:
  /// A count of 0 repeats the pattern 0, vibe, rest, vibe, rest until StopVibe(); any other
  /// count vibrates once for `vibe` milliseconds. A request that cannot be read plays nothing.
  void StartVibe(const std::string& data);
  /// Plays `pattern` (alternating wait and vibrate) from index `repeat` on, until stopped.
  void VibratorLoop(const std::vector<long long>& pattern, int repeat);
  void VibratorOneShot(long long milliseconds);
  void StopVibe();

 private:
  /// The vibrator service, or null when the device has none.
  engine::IVibrator* Connector();
  std::shared_ptr<engine::IVibrator> _Connector;
};
