/*
 * Builds and sends the growth requests: two start from PacketBuilder::CharacterFirst, while the
 * shop item's starts from a bare PacketBuilder because it concerns no character.
 */
#include "upgrade/requests/GrowthPackets.h"

#include "net/requests/PacketSender.h"

void GrowthPackets::SendMyItemGrowInfo(const std::string& seq) {
  PacketSender::Send(PacketBuilder::CharacterFirst("myitem_growth_info").Add("issue_seq", seq));
}

void GrowthPackets::SendProdItemGrowthInfo(const std::string& itemID) {
  PacketSender::Send(PacketBuilder("prod_item_growth_info").Add("item_id", itemID));
}

void GrowthPackets::SendExecGorwCostome(const std::string& fishSeq) {
  PacketSender::Send(PacketBuilder::CharacterFirst("exec_grow_costume").Add("fishing_seq", fishSeq));
}
