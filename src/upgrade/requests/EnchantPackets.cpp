/*
 * Builds and sends the item and skill enchant requests. The two skill requests share the chosen
 * skill through SharedObject2::m_CurSkillName, so the cost request has to come before the start.
 */
#include "upgrade/requests/EnchantPackets.h"

#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

void EnchantPackets::SendEnchantCost(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_enchant_cost").Add("issue_seq", seq));
}

void EnchantPackets::SendEnchantGo(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("myitem_enchant").Add("issue_seq", seq));
}

void EnchantPackets::SendSkillEnchantInfo(const std::string& skill, eScene scene) {
  // Kept for SendSkillEnchantGo, which takes no skill and reads this one.
  SharedObject2::GetInstance()->m_CurSkillName = skill;
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("skill_enchant_cost").Add("skill_type", skill));
}

void EnchantPackets::SendSkillEnchantGo() {
  PacketSender::Send(PacketBuilder::ForCharacter("skill_enchant")
                         .Add("skill_type", SharedObject2::GetInstance()->m_CurSkillName));
}
