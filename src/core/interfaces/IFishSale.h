#pragma once
// What the lower layers may ask of the sale of a landed fish, in the fishing scene or after it.
// Filled by subsystem 6; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"

class IFishSale {
 public:
  static constexpr const char* kName = "IFishSale";
  static constexpr int kSubsystem = 6;
  virtual ~IFishSale() = default;

  /// Sells the landed fish `fishSeq`. Nothing when unavailable.
  virtual void SendSellFish(const std::string& fishSeq) {
    Subsystems::Skipped(this, "IFishSale.SendSellFish", fishSeq);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFishSale& StandIn() { return Subsystems::StandIn<IFishSale>(); }
};
