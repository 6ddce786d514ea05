#pragma once
// What the lower layers may ask of character, equipment and supply state (subsystem 5).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

#include "core/records/BodyPart.h"
#include "core/records/CharacterBasicInfo.h"
#include "core/records/eScene.h"

class ICharacter {
 public:
  static constexpr const char* kName = "ICharacter";
  static constexpr int kSubsystem = 5;
  virtual ~ICharacter() = default;

  /// Asks for the player's basic information on behalf of `scene`. Nothing when unavailable.
  virtual void SendMainInfo(eScene scene) = 0;
  /// Asks whether the inventory of category `ctg` has room, on behalf of `scene`. Nothing when
  /// unavailable.
  virtual void SendInventoryInfo(eScene scene, const std::string& ctg) = 0;
  /// Buys the next inventory extension of category `ctg`. Nothing when unavailable.
  virtual void SendPurchaseInventorySlot(const std::string& ctg) = 0;
  /// Hides the stat-difference labels of the status panel. Nothing when unavailable.
  virtual void InitRevisionPenal() = 0;
  /// Re-dresses the player's model in its worn parts once the model exists, then clears
  /// SharedObject2::SetParts. Nothing when unavailable.
  virtual void SetParts() = 0;
  /// Asks for the worn equipment on behalf of `scene`. Nothing when unavailable.
  virtual void SendMyEquipInfo(eScene scene) = 0;
  /// Asks for the character's stat block. Nothing when unavailable.
  virtual void SendStatInfo() = 0;
  /// Asks for the owned equipment of list code `itemCategory`. Nothing when unavailable.
  virtual void SendMyItemInfo(const std::string& itemCategory, const std::string& bEquip,
                              const std::string& hairAcc) = 0;
  /// Asks for the owned supplies. Nothing when unavailable.
  virtual void SendMyItemSupplyInfo(const std::string& bEquip) = 0;
  /// Asks for the coupons named `couponName` ("all" for every one). Nothing when unavailable.
  virtual void SendCouponList(const std::string& couponName) = 0;
  /// Asks for the details of the owned item `issueSeq` on behalf of `scene`. Nothing when unavailable.
  virtual void SendMyItemDetailInfo(const std::string& issueSeq, eScene scene,
                                    const std::string& selectItemSlot) = 0;
  /// The item id worn in `part` ("" when none); "" when unavailable.
  virtual std::string WornPartId(BodyPart part) = 0;
  /// Empties the list of received items. Nothing when unavailable.
  virtual void ClearRecvItemList() = 0;
  /// The current character's basic values (CharacterInfoEx); every text empty when unavailable.
  virtual CharacterBasicInfo BasicInfo() = 0;
  /// Makes a fresh player character the current one (GameDataObject::m_MyCharacter). Nothing
  /// when unavailable.
  virtual void NewMyCharacter() = 0;
  /// Keeps the main scene's unread-mail count, friend-request count and current quest as the
  /// server sent them. Nothing when unavailable.
  virtual void SetMainSceneFacts(const std::string& unreadMail, const std::string& resFriend,
                                 const std::string& currQuest) = 0;
  /// Whether the daily direct-buy popup has been opened in this run; false when unavailable.
  virtual bool IsDirectBuyShown() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static ICharacter& StandIn();
};
