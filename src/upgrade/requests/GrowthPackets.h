#pragma once
// The growth requests. Each builds one request through PacketSender and returns at once; none
// names an asking screen, so SharedObject2::SendScene stays as it is.
#include <string>

class GrowthPackets {
 public:
  /// "myitem_growth_info" of the owned item `seq`: its growth now, at the next and the highest level.
  static void SendMyItemGrowInfo(const std::string& seq);
  /// "prod_item_growth_info" of the shop item `itemID` (no "char_id"): its highest growth.
  static void SendProdItemGrowthInfo(const std::string& itemID);
  /// "exec_grow_costume": the released catch `fishSeq` becomes growth of the worn costume.
  static void SendExecGorwCostome(const std::string& fishSeq);
};
