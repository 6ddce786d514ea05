#pragma once
// What the lower layers may ask of item upgrades (subsystem 9).
// Installed in Subsystems by that subsystem; changed only by it.

#include <string>
#include <string_view>

#include "core/interfaces/Subsystems.h"
#include "core/records/eScene.h"
#include "platform/GameObject.h"

class IUpgrade {
 public:
  static constexpr const char* kName = "IUpgrade";
  static constexpr int kSubsystem = 9;
  virtual ~IUpgrade() = default;

  /// Sends "exec_grow_costume" for the landed catch `fishSeq`: the release turns it into growth
  /// of the worn costume. Nothing when unavailable.
  virtual void SendExecGorwCostome(const std::string& fishSeq) {
    Subsystems::Skipped(this, "IUpgrade.SendExecGorwCostome", fishSeq);
  }

  /// Readies the shop's maximum-growth button `button` for the item `itemId` (display name
  /// `name`, grade code `grade`): its click asks for that item's growth. Nothing when
  /// unavailable.
  virtual void SetMaxGrowthButton(engine::GameObject& button, const std::string& itemId,
                                  const std::string& name, const std::string& grade) {
    Subsystems::Skipped(this, "IUpgrade.SetMaxGrowthButton", button, itemId, name, grade);
  }

  /// Sends "myitem_enchant_cost" for the owned item `seq`: refreshes the item enchant popup's price
  /// and coupon count (after a purchase on the my-info screen). Nothing when unavailable.
  virtual void SendEnchantCost(const std::string& seq) {
    Subsystems::Skipped(this, "IUpgrade.SendEnchantCost", seq);
  }
  /// Sends "skill_enchant_cost" for the skill `skill` with `scene` as the asking screen: refreshes
  /// the skill price, the skill panel and the coupon count. Nothing when unavailable.
  virtual void SendSkillEnchantInfo(const std::string& skill, eScene scene) {
    Subsystems::Skipped(this, "IUpgrade.SendSkillEnchantInfo", skill, scene);
  }

  /// The upgrade's handler that takes an owned item's detail ("myitem_info_ok"): that of the
  /// synthesis or transcendence screen waiting for a material's detail
  /// ("RecvSynthItemDetailInfoOK", "RecvTransItemDetailInfoOK"). Empty when none waits, and the
  /// item detail popup takes it; empty when unavailable.
  virtual std::string_view ItemDetailHandler() {
    Subsystems::Skipped(this, "IUpgrade.ItemDetailHandler");
    return {};
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IUpgrade& StandIn() { return Subsystems::StandIn<IUpgrade>(); }
};
