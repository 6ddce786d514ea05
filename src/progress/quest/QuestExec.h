#pragma once
// The report of an event that completes quests of one kind: the enchant button ("6"), the lucky
// machine's prize ("7") and a purchase ("4", the shop item's id as the condition).
#include <string>

class IQuests;

class QuestExec {
 public:
  /// Reports every main quest, then every daily quest, of type `quest_comptype` that has not
  /// succeeded; with `IsCondition`, only those whose condition is `quest_cond` (a main quest's
  /// table row, a daily quest's own). One "quest_exec" per quest, in list order, sent through
  /// `quests`; an id or seq that is no number is logged and skipped.
  static void Report(const std::string& quest_comptype, bool IsCondition, const std::string& quest_cond,
                     IQuests& quests);
};
