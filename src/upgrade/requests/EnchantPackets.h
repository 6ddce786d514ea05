#pragma once
// The item and skill enchant requests. Each builds one request through PacketSender and returns
// at once.
#include <string>

#include "core/records/eScene.h"

class EnchantPackets {
 public:
  /// "myitem_enchant_cost" of the owned item `seq`: its price and stats now and after; the
  /// asking screen (SharedObject2::SendScene) stays as it is.
  static void SendEnchantCost(const std::string& seq);
  /// "myitem_enchant" of the owned item `seq`; SendScene stays as it is.
  static void SendEnchantGo(const std::string& seq);
  /// "skill_enchant_cost" of the skill `skill` ("up", "lar", "down"): keeps it as the selected
  /// skill (SharedObject2::m_CurSkillName) and `scene` as the asking screen first.
  static void SendSkillEnchantInfo(const std::string& skill, eScene scene);
  /// "skill_enchant" of the selected skill.
  static void SendSkillEnchantGo();
};
