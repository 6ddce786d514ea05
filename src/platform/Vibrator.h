#pragma once
// The device vibrator. A Linux desktop has none: LoggingVibrator logs each request and
// keeps it for tests. Main thread only.
#include <string>
#include <vector>

namespace engine {

class IVibrator {
 public:
  virtual ~IVibrator() = default;
  /// False when the device has no vibrator; callers then skip their requests.
  virtual bool Exists() const = 0;
  /// Milliseconds alternating wait and vibrate, starting with a wait; `repeat` is the index
  /// to loop from until Cancel(), or -1 to play once.
  virtual void Vibrate(const std::vector<long long>& pattern, int repeat) = 0;
  virtual void Vibrate(long long milliseconds) = 0;
  virtual void Cancel() = 0;
};

struct VibratorCall {
  enum class Kind { Pattern, OneShot, Cancel };
  Kind kind = Kind::Cancel;
  std::vector<long long> pattern;  ///< Pattern only
  int repeat = -1;                 ///< Pattern only
  long long milliseconds = 0;      ///< OneShot only
};

class LoggingVibrator : public IVibrator {
 public:
  bool exists = true;
  std::vector<VibratorCall> calls;  ///< For tests, in order.

  bool Exists() const override { return exists; }
  void Vibrate(const std::vector<long long>& pattern, int repeat) override;
  void Vibrate(long long milliseconds) override;
  void Cancel() override;
};

}  // namespace engine
