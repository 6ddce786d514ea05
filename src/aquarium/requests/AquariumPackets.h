#pragma once
// The aquarium's requests. Each builds one request through PacketSender and returns at once.
#include <string>

class AquariumPackets {
 public:
  /// "add_to_aquarium" of the landed fish `seq`: keeps it in a tank with room.
  static void SendFishToAquarium(const std::string& seq);
};
