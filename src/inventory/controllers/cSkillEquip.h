#pragma once
// The hair and accessory tab's grid controller (hair "5", accessories "8"; the tab the scene names
// "Skill"). It sits on "MyInfoManager", where the skill enchant cost answer finds it.
#include "inventory/controllers/ItemGridController.h"

class cSkillEquip : public ItemGridController {
 public:
  cSkillEquip();

  /// Forgets the worn skills' ids and durabilities (skillSelectInfo::Init).
  void Awake() override;

  /// Rebuilds the grid: the worn hair and accessory on their slots, a block for each other one,
  /// the empty blocks.
  void CreatePrefab();
  /// Drops the hair and accessories from the owned items, empties the grid, and asks for the
  /// basic information (SCENE_SKILL_INFO) and the hair and accessory list.
  void DeleteAndSend();
  /// Shows the tab panel and re-lays its grid at once.
  void RePosition();
  /// Draws the skill panels of the my-info screen from the stored enchant cost.
  void SetSkillInfo();

 private:
  bool m_EquipHair = false;  ///< the last build met a worn hair
};
