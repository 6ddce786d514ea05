#pragma once
// The aquarium's requests. Each builds one request through PacketSender and returns at once.
#include <string>

class AquariumPackets {
 public:
  /// "add_to_aquarium" of the landed fish `seq`: keeps it in a tank with room.
  static void SendFishToAquarium(const std::string& seq);
  /// "add_to_aquarium" of the fish that waits for room (SharedObject2::AddToAquaFailFish).
  static void SendFailFishToAquarium();
  /// "aquarium_store_list": the tank types for sale (the envelope only).
  static void SendAquariumStoreList();
  /// "aquarium_purchase" of the tank type `aquariumID`, which is kept first as the tank being
  /// bought (SharedObject2::buyAquaid).
  static void SendBuyAquarium(const std::string& aquariumID);
  /// "aquarium_list": the player's tanks.
  static void SendAquariumList();
  /// The same request; `sendPos` names the caller and is not sent.
  static void SendAquaList(const std::string& sendPos);
  /// "aquarium_fish_list" of the tank `aquaNum` (its aquarium_seq).
  static void SendAquariumFishList(const std::string& aquaNum);
  /// "friend_aquarium_list": the tanks of the player `targetname`; `clickAquaSeq` is not sent.
  static void SendFriendAquariumList(const std::string& targetname, const std::string& clickAquaSeq);
  /// "friend_aquarium_info": the fish of the visited friend's tank `seq`.
  static void SendFriendAquariumInfo(const std::string& seq);
  /// "friend_aquarium_casting": casts for the visited friend's fish `fish_seq`.
  static void SendFriendAquaCasting(int fish_seq);
  /// "event_aqua_info": the event aquarium's state.
  static void SendEventAquaInfo();
  /// "event_aqua_fish_list": the event aquarium's fish; only the first page is ever asked for.
  static void SendEventAquaFishList();
  /// "add_to_event_aqua" of the landed fish (SharedObject2::curFishSeq).
  static void SendEventAquaAddFish();
  /// "event_aqua_collect_goal": the event's collection goals.
  static void SendEventAquaCollectGoal();
  /// "event_aqua_point_reward_list": the point-reward ladder.
  static void SendEventAquaPointReward();
  /// "event_aqua_point_reward": the new-reward dot was seen.
  static void SendEventAquaShowReward();
  /// "event_aqua_point_reward_exec": claims the ladder step reached at `pointLimit`.
  static void SendMissionReward(const std::string& pointLimit);
  /// "aquarium_gather_gold": the gold of the tank `curAquaSeq`, or of every tank for "0".
  static void SendAquaHavest(const std::string& curAquaSeq);
  /// "aquarium_set_base": makes the tank `seq` the representative tank.
  static void SendBaseAqua(const std::string& seq);
  /// "aquarium_sell": sells the (empty) tank `seq`.
  static void SellAqua(const std::string& seq);
  /// "aquarium_move_fish": moves the fish `fishID` (its fishing_seq) to the tank `targetAquaID`.
  static void SendMoveFish(const std::string& fishID, const std::string& targetAquaID);
};
