#pragma once
// The side-attack skill's quests: every main quest of kind "2" is reported each time the skill
// fires, succeeded ones too; daily quests never.
class IQuests;

namespace sideskillquest {

/// One "quest_exec" per main quest of kind "2", in list order; an id that is no number is logged
/// and skipped.
void Report(IQuests& quests);

}  // namespace sideskillquest
