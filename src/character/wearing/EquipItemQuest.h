#pragma once
// The equip-item quests: main quests in progress that complete when a given item is worn.

namespace equipquest {

/// Reports every quest in progress of kind "3" or "4" whose main-quest row asks for
/// SharedObject2::prevEquipItemName, in list order, each with SCENE_QUEST_INFO. A quest the
/// table lacks, whose row names no item, or whose id is not a number, is logged and skipped. True
/// when any was reported.
bool CheckEquipItemQuest();

}  // namespace equipquest
