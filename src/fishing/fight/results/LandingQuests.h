#pragma once
// The quest conditions a landed or kept fish meets: each main or daily quest in progress whose
// condition the catch meets is reported once ("quest_exec"); the server counts the progress.
#include <string>
#include <string_view>

#include "data/xml/XmlRecords.h"

class IQuests;

class LandingQuests {
 public:
  /// The catch as the conditions read it; numbers also as decimal text, made once per landing.
  struct Catch {
    std::string fishIndex;
    std::string category;
    int rarity = 0;  ///< the fish record's own rarity, not the catch's
    int grade = 0;   ///< the server's record grade, 1..5
    std::string mapId;
    std::string stage;
    std::string weather;
  };
  enum class List { Main, Daily };

  /// The catch of `fish` with record grade `grade`, where the player fishes now.
  static Catch Of(const cFishInfo& fish, int grade);

  /// Main quests of types "8" to "13"; "8" to "12" only for quests of the current stage.
  static void Main(const Catch& c, IQuests& quests);
  /// Daily quests of types "8" to "13" not yet done.
  static void Daily(const Catch& c, IQuests& quests);
  /// Main, then daily quests of type "18" (a fish landed in a friend's aquarium).
  static void Friend(const Catch& c, IQuests& quests);
  /// Main, then daily quests of types "14" to "17" (a fish kept in the aquarium), on any stage.
  static void Kept(const Catch& c, IQuests& quests);

  /// Whether condition `value` of completion type `type` is met by the catch. A value that is
  /// not a number where one is expected is not met.
  static bool Met(std::string_view type, std::string_view value, const Catch& c, List list);
};
