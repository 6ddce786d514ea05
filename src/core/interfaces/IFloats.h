#pragma once
// What the lower layers may ask of the fishing floats.
// Filled by subsystem 6; changed only by it.
#include <memory>

#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

class cFloat;

class IFloats {
 public:
  static constexpr const char* kName = "IFloats";
  static constexpr int kSubsystem = 6;
  virtual ~IFloats() = default;

  /// A new float of model index `iIndex`; null when unavailable.
  virtual std::shared_ptr<cFloat> CreateFloat(int iIndex) {
    Subsystems::Skipped(this, "IFloats.CreateFloat", iIndex);
    return nullptr;
  }
  /// Gives a new float its animation and, in the fishing scene, puts it at the casting target
  /// with its first animation playing. Nothing when unavailable.
  virtual void AttachFloatAnimation(engine::GameObject& floatObject) {
    Subsystems::Skipped(this, "IFloats.AttachFloatAnimation", floatObject);
  }
  /// Arms the bite timers of the float `floatObject`. Nothing when unavailable.
  virtual void ResetWaitTime(engine::GameObject& floatObject) {
    Subsystems::Skipped(this, "IFloats.ResetWaitTime", floatObject);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFloats& StandIn() { return Subsystems::StandIn<IFloats>(); }
};
