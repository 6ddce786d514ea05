#pragma once
// The character and kit requests the lower layers may ask for. The builders are CharacterPackets'
// static functions, which this subsystem and the ones above call directly, so this passes on.
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IKitRequests.h"

class CharacterRequests final : public ICharacterRequests, public IKitRequests {
 public:
  void SendMainInfo(eScene scene) override;
  void SendInventoryInfo(eScene scene, const std::string& ctg) override;
  void SendPurchaseInventorySlot(const std::string& ctg) override;
  void SendStatInfo() override;
  void SendMyEquipInfo(eScene scene) override;
  void SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                      const std::string& hairAcc) override;
  void SendMyItemSupplyInfo(const std::string& bEquip) override;
  void SendCouponList(const std::string& couponName) override;
  void SendMyItemDetailInfo(const std::string& issueSeq, eScene scene,
                            const std::string& selectItemSlot) override;
};
