/*
 * Stands in for the float operations by logging each call and leaving the objects passed in
 * untouched.
 */
#include "core/interfaces/IFloats.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFloats final : public IFloats {
 public:
  std::shared_ptr<cFloat> CreateFloat(int) override {
    Subsystems::LogUnboundCall("IFloats.CreateFloat");
    // The pointer is empty, so a caller must test it before dereferencing the new float.
    return nullptr;
  }
  void AttachFloatAnimation(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFloats.AttachFloatAnimation");
  }
  void ResetWaitTime(engine::GameObject&) override { Subsystems::LogUnboundCall("IFloats.ResetWaitTime"); }
};

}  // namespace

IFloats& IFloats::StandIn() {
  static StandInForFloats standIn;
  return standIn;
}
