/*
 * Answers feedback requests by passing the operation's name to Subsystems::LogUnboundCall and
 * ending there; the pattern text and the sound index are dropped, not logged.
 */
#include "core/interfaces/IFeedback.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFeedback final : public IFeedback {
 public:
  void SetVibrator(const std::string&) override { Subsystems::LogUnboundCall("IFeedback.SetVibrator"); }
  void StopVibe() override { Subsystems::LogUnboundCall("IFeedback.StopVibe"); }
  void PlayEffectSound(int) override { Subsystems::LogUnboundCall("IFeedback.PlayEffectSound"); }
};

}  // namespace

IFeedback& IFeedback::StandIn() {
  static StandInForFeedback standIn;
  return standIn;
}
