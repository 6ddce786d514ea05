/*
 * Matches one catch against the quests in progress and sends progress for those it meets. Of takes
 * a snapshot of the fish and the current place, and the public entry points pass it on with an
 * event that selects the completion types. The main and daily loops share the same order: filter
 * by type, test the condition through Met, parse the number, drop repeats, send. Main quests look
 * up their condition in a separate quest record, while daily quests carry it in the list entry.
 */
#include "fishing/fight/results/LandingQuests.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "core/interfaces/IQuests.h"
#include "core/state/GameDataObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/OptString.h"

namespace {

bool OneOf(std::string_view type, std::initializer_list<std::string_view> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

/// Types whose main quests count only on their own stage.
bool StageBound(std::string_view type) { return OneOf(type, {"8", "9", "10", "11", "12"}); }
bool LandingType(std::string_view type) { return StageBound(type) || type == "13"; }
bool KeptType(std::string_view type) { return OneOf(type, {"14", "15", "16", "17"}); }

/// Which quests a report looks at.
enum class Event { Landed, FriendAquarium, Kept };

// Keeps the events apart: a type "14" quest is skipped on landing even if the fish matches, and
// counts only when the fish is kept.
bool Counts(Event event, std::string_view type) {
  switch (event) {
    case Event::Landed:
      return LandingType(type);
    case Event::FriendAquarium:
      return type == "18";
    case Event::Kept:
      return KeptType(type);
  }
  return false;
}

// The bound is inclusive: with a value of "3", a grade of 3 or 4 meets it and 2 does not.
bool AtLeast(int have, std::string_view value) {
  const std::optional<int> need = engine::TryParseInt32(value);
  if (!need) {
    // "NULL" means any fish for the other types; here it is simply not met.
    const std::string line =
        "quests: the condition \"" + std::string(value) + "\" is no whole number; not met";
    if (value == "NULL") {
      engine::Log::Debug(line);
    } else {
      engine::Log::Warning(line);
    }
    return false;
  }
  return have >= *need;
}

/// A quest id or seq as the request carries it; none (logged) for a value that is no number.
std::optional<int> QuestNumber(const std::string& text, std::string_view what) {
  std::optional<int> n = engine::TryParseInt32(text);
  if (!n)
    engine::Log::Warning("landing quests: " + std::string(what) + " \"" + text +
                         "\" is not a number; its progress is not sent");
  return n;
}

/// Reports each quest once per landing, even when the server lists it twice.
class Reported {
 public:
  // The insert reports false for a number already in the set, so a repeat is dropped.
  bool First(int n) { return done_.insert(n).second; }

 private:
  std::unordered_set<int> done_;
};

void ReportMain(const LandingQuests::Catch& c, IQuests& quests, Event event) {
  Reported reported;
  for (const EnableQuestInfo& q : quests.EnableQuestlist()) {
    const std::string_view type = q.comp_type;
    if (!Counts(event, type)) continue;
    // Type "13" is exempt because its condition value names the map and stage itself.
    if (event == Event::Landed && StageBound(type) && (q.region_id != c.mapId || q.stage_id != c.stage))
      continue;
    const std::optional<QuestInfo> row = quests.GetMainQuestInfo(q.region_id, q.stage_id, q.quest_num);
    if (!row) continue;
    if (!LandingQuests::Met(type, engine::TextOrEmpty(row->comp_cond), c, LandingQuests::List::Main))
      continue;
    // Parsed and recorded only after the condition is met, so an unmet entry neither logs a bad id
    // nor blocks a later entry with the same id.
    const std::optional<int> id = QuestNumber(q.quest_id, "main quest id");
    if (!id || !reported.First(*id)) continue;
    quests.SendQuestExec(eScene::SCENE_QUEST_INFO, *id, q.region_id + "_" + q.stage_id);
  }
}

void ReportDaily(const LandingQuests::Catch& c, IQuests& quests, Event event) {
  Reported reported;
  for (const SubQuestInfo& q : quests.EnableSubQuestlist()) {
    if (q.success == "Y") continue;
    const std::string_view type = q.comp_type;
    if (!Counts(event, type)) continue;
    if (!LandingQuests::Met(type, q.comp_cond, c, LandingQuests::List::Daily)) continue;
    const std::optional<int> seq = QuestNumber(q.quest_seq, "daily quest seq");
    if (!seq || !reported.First(*seq)) continue;
    quests.SendSubQuestExec(*seq, q.region_stage);
  }
}

}  // namespace

// Index, category, map and stage become decimal text because Met compares them as strings; rarity
// and grade stay numbers for the minimum checks.
LandingQuests::Catch LandingQuests::Of(const cFishInfo& fish, int grade) {
  const GameDataObject& data = *GameDataObject::GetInstance();
  return Catch{.fishIndex = std::to_string(fish.m_iIndex),
               .category = std::to_string(static_cast<int>(fish.m_eCategoty)),
               .rarity = fish.m_iRarity,
               .grade = grade,
               .mapId = std::to_string(data.m_iMapID),
               .stage = std::to_string(data.m_iSelectedStage),
               .weather = data.m_strStageWeather};
}

bool LandingQuests::Met(std::string_view type, std::string_view value, const Catch& c, List list) {
  if (type == "8" || type == "14" || type == "18") return value == "NULL" || value == c.fishIndex;
  if (type == "9" || type == "15") return value == c.category;
  if (type == "16") return AtLeast(c.grade, value);
  if (type == "17") return AtLeast(c.rarity, value);
  // "NULL" accepts any grade in the daily list only; in the main list it falls through to AtLeast,
  // which rejects it.
  if (type == "10") return (list == List::Daily && value == "NULL") || AtLeast(c.grade, value);
  if (type == "11") return AtLeast(c.rarity, value);
  if (type == "12") return value == c.weather;
  if (type == "13") {
    // The value reads as map, stage and an optional rest: "3_12_5" splits into "3" and "12_5", and
    // the second cut leaves stage "12". With "3_12" there is no second underscore, so the whole
    // remainder is the stage.
    const std::size_t cut = value.find('_');
    if (cut == std::string_view::npos) return false;
    const std::string_view stage = value.substr(cut + 1);
    return value.substr(0, cut) == c.mapId && stage.substr(0, stage.find('_')) == c.stage;
  }
  return false;
}

void LandingQuests::Main(const Catch& c, IQuests& quests) { ReportMain(c, quests, Event::Landed); }
void LandingQuests::Daily(const Catch& c, IQuests& quests) { ReportDaily(c, quests, Event::Landed); }

void LandingQuests::Friend(const Catch& c, IQuests& quests) {
  // Each call keeps its own set of reported numbers, so a main id and an equal daily seq are both
  // sent.
  ReportMain(c, quests, Event::FriendAquarium);
  ReportDaily(c, quests, Event::FriendAquarium);
}

void LandingQuests::Kept(const Catch& c, IQuests& quests) {
  ReportMain(c, quests, Event::Kept);
  ReportDaily(c, quests, Event::Kept);
}
