/*
 * Gives other subsystems access to upgrade features through IUpgrade. The requests are passed
 * straight on to the packet classes, while the button setup and the detail handler do work of
 * their own.
 */
#include "upgrade/UpgradeServices.h"

#include "core/state/SharedObject2.h"
#include "upgrade/growth/ClickItemGrowInfoBtn.h"
#include "upgrade/requests/EnchantPackets.h"
#include "upgrade/requests/GrowthPackets.h"
#include "upgrade/synth/CSynthPenal.h"
#include "upgrade/synth/CTransPenal.h"

void UpgradeServices::SendExecGorwCostome(const std::string& fishSeq) {
  GrowthPackets::SendExecGorwCostome(fishSeq);
}

void UpgradeServices::SetMaxGrowthButton(engine::GameObject& button, const std::string& itemId,
                                         const std::string& name, const std::string& grade) {
  // Reuses a click component already on the button, so repeated calls update its item instead of
  // stacking a second component that would also react.
  auto* click = button.GetComponent<ClickItemGrowInfoBtn>();
  if (!click) click = button.AddComponent<ClickItemGrowInfoBtn>();
  click->m_ItemID = itemId;
  click->m_ItemKorName = name;
  click->m_ItemGrade = grade;
}

void UpgradeServices::SendEnchantCost(const std::string& seq) { EnchantPackets::SendEnchantCost(seq); }

void UpgradeServices::SendSkillEnchantInfo(const std::string& skill, eScene scene) {
  EnchantPackets::SendSkillEnchantInfo(skill, scene);
}

// Picks the reply handler's name from the shared synthState; in any state but the two detail
// states the result is empty, meaning no upgrade screen is waiting.
std::string_view UpgradeServices::ItemDetailHandler() {
  switch (SharedObject2::GetInstance()->synthState) {
    case CSynthPenal::STATE_PROD_DETAIL:
      return "RecvSynthItemDetailInfoOK";
    case CTransPenal::STATE_PROD_DETAIL:
      return "RecvTransItemDetailInfoOK";
    default:
      return {};
  }
}
