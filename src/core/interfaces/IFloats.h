#pragma once
// What the lower layers may ask of the fishing floats.
// Filled by subsystem 6; changed only by it.
#include <memory>

#include "platform/GameObject.h"

class cFloat;

class IFloats {
 public:
  static constexpr const char* kName = "IFloats";
  static constexpr int kSubsystem = 6;
  virtual ~IFloats() = default;

  /// A new float of model index `iIndex`; null when unavailable.
  virtual std::shared_ptr<cFloat> CreateFloat(int iIndex) = 0;
  /// Gives a new float its animation and, in the fishing scene, puts it at the casting target
  /// with its first animation playing. Nothing when unavailable.
  virtual void AttachFloatAnimation(engine::GameObject& floatObject) = 0;
  /// Arms the bite timers of the float `floatObject`. Nothing when unavailable.
  virtual void ResetWaitTime(engine::GameObject& floatObject) = 0;

  /// What an empty slot answers while subsystem 6 is not installed: logs each operation once
  /// and returns its default.
  static IFloats& StandIn();
};
