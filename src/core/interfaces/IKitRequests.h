#pragma once
// What the lower layers may ask the kit to request: worn kit, items, coupons and item details.
// Filled by subsystem 5; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/records/eScene.h"

class IKitRequests {
 public:
  static constexpr const char* kName = "IKitRequests";
  static constexpr int kSubsystem = 5;
  virtual ~IKitRequests() = default;

  /// Asks for the worn equipment on behalf of `scene`. Nothing when unavailable.
  virtual void SendMyEquipInfo(eScene scene) {
    Subsystems::Skipped(this, "IKitRequests.SendMyEquipInfo", scene);
  }
  /// Asks for the owned equipment of list code `itemCategory`. Nothing when unavailable.
  virtual void SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                              const std::string& hairAcc) {
    Subsystems::Skipped(this, "IKitRequests.SendMyItemInfo", itemCategory, bEquip, hairAcc);
  }
  /// Asks for the owned supplies. Nothing when unavailable.
  virtual void SendMyItemSupplyInfo(const std::string& bEquip) {
    Subsystems::Skipped(this, "IKitRequests.SendMyItemSupplyInfo", bEquip);
  }
  /// Asks for the coupons named `couponName` ("all" for every one). Nothing when unavailable.
  virtual void SendCouponList(const std::string& couponName) {
    Subsystems::Skipped(this, "IKitRequests.SendCouponList", couponName);
  }
  /// Asks for the details of the owned item `issueSeq` on behalf of `scene`. Nothing when unavailable.
  virtual void SendMyItemDetailInfo(const std::string& issueSeq, eScene scene,
                                    const std::string& selectItemSlot) {
    Subsystems::Skipped(this, "IKitRequests.SendMyItemDetailInfo", issueSeq, scene, selectItemSlot);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IKitRequests& StandIn() { return Subsystems::StandIn<IKitRequests>(); }
};
