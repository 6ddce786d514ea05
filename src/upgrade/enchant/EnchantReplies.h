#pragma once
// The answers of the item and skill enchant requests and of the skill levels.
struct PacketReply;

namespace enchantreplies {

void RecvEnchantCostOk(const PacketReply& r);
void RecvEnchantOk(const PacketReply& r);
/// "myitem_enchant_fail" and "skill_enchant_fail".
void RecvEnchantFail(const PacketReply& r);
void RecvSkillInfo(const PacketReply& r);
void RecvSkillEnchantInfo(const PacketReply& r);
void RecvSkillEnchantOK(const PacketReply& r);

/// Binds the handlers to their dispatch rows.
void Bind();

}  // namespace enchantreplies
