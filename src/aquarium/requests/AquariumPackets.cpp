#include "aquarium/requests/AquariumPackets.h"

#include "net/requests/PacketSender.h"

void AquariumPackets::SendFishToAquarium(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("add_to_aquarium").Add("fishing_seq", seq));
}
