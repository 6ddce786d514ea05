#include "upgrade/UpgradeServices.h"

#include "upgrade/growth/ClickItemGrowInfoBtn.h"
#include "upgrade/requests/EnchantPackets.h"
#include "upgrade/requests/GrowthPackets.h"

void UpgradeServices::SendExecGorwCostome(const std::string& fishSeq) {
  GrowthPackets::SendExecGorwCostome(fishSeq);
}

void UpgradeServices::SetMaxGrowthButton(engine::GameObject& button, const std::string& itemId,
                                         const std::string& name, const std::string& grade) {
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
