/*
 * Gives each screen a fixed integer and turns that integer back into a name for text output.
 * eSceneName uses the enumerator's value as an index into its own name table, so the enum and the
 * table have to change together and stay in the same order.
 */
#pragma once
// The screen that sent a request whose answer must refresh it (SharedObject2::SendScene).
// The numbers are fixed: handlers and logs compare them as integers.
#include <iterator>
#include <string>

// The values run from 0 to 33 without a gap, which the name lookup relies on. A new screen takes
// the next number at the end; inserting one in the middle would renumber nothing by itself but
// would break the match with the table.
enum class eScene : int {
  SCENE_DEFAULT = 0,
  SCENE_MAIN_INFO = 1,
  SCENE_MAIN_MENU = 2,
  SCENE_IN_GAME = 3,
  SCENE_FRIEND_INFO = 4,
  SCENE_MAIL_BOX = 5,
  SCENE_AQUA_INFO = 6,
  SCENE_AQUA_RANKINGINFO = 7,
  SCENE_AQUA_BUY = 8,
  SCENE_RANKING_INFO = 9,
  SCENE_RANKING_CHAR = 10,
  SCENE_EVENT_AQUA_RANKING = 11,
  SCENE_INGAME_AUTOBAIT = 12,
  SCENE_CUPON_FAILE = 13,
  SCENE_LUCK = 14,
  SCENE_CASTING_OK = 15,
  SCENE_CASTING_START = 16,
  SCENE_REPAIR_OK = 17,
  SCENE_MY_ROOM_INFO = 18,
  SCENE_MYITEM_INFO = 19,
  SCENE_ITEMCUSTOM_INFO = 20,
  SCENE_STAGE_INFO = 21,
  SCENE_INDEX_BOOK = 22,
  SCENE_QUEST_INFO = 23,
  SCENE_SKILL_INFO = 24,
  SCENE_SHOP_INFO = 25,
  SCENE_TUTORIAL = 26,
  SCENE_INGAME_REPAIR = 27,
  SCENE_INGAME_DETAIL = 28,
  SCENE_MYROOM_SKILL_ENCHANT = 29,
  SCENE_FRIEND_AQUA = 30,
  SCENE_GLOBAL_SHOP = 31,
  SCENE_CHAR_CREATE = 32,
  SCENE_FRIEND_SCENE = 33,
};

/// The enumerator's name ("SCENE_MYITEM_INFO"), or the number as text for a value outside it.
inline std::string eSceneName(eScene scene) {
  // Entry n is the name of the enumerator with value n, 34 entries for 0 to 33.
  static constexpr const char* kNames[] = {
      "SCENE_DEFAULT",         "SCENE_MAIN_INFO",        "SCENE_MAIN_MENU",
      "SCENE_IN_GAME",         "SCENE_FRIEND_INFO",      "SCENE_MAIL_BOX",
      "SCENE_AQUA_INFO",       "SCENE_AQUA_RANKINGINFO", "SCENE_AQUA_BUY",
      "SCENE_RANKING_INFO",    "SCENE_RANKING_CHAR",     "SCENE_EVENT_AQUA_RANKING",
      "SCENE_INGAME_AUTOBAIT", "SCENE_CUPON_FAILE",      "SCENE_LUCK",
      "SCENE_CASTING_OK",      "SCENE_CASTING_START",    "SCENE_REPAIR_OK",
      "SCENE_MY_ROOM_INFO",    "SCENE_MYITEM_INFO",      "SCENE_ITEMCUSTOM_INFO",
      "SCENE_STAGE_INFO",      "SCENE_INDEX_BOOK",       "SCENE_QUEST_INFO",
      "SCENE_SKILL_INFO",      "SCENE_SHOP_INFO",        "SCENE_TUTORIAL",
      "SCENE_INGAME_REPAIR",   "SCENE_INGAME_DETAIL",    "SCENE_MYROOM_SKILL_ENCHANT",
      "SCENE_FRIEND_AQUA",     "SCENE_GLOBAL_SHOP",      "SCENE_CHAR_CREATE",
      "SCENE_FRIEND_SCENE",
  };
  const int i = static_cast<int>(scene);
  // An eScene can hold any int through a cast, so both ends are checked before indexing: 19 gives
  // "SCENE_MYITEM_INFO", 34 gives "34" and -1 gives "-1". The size is cast to int to keep the
  // comparison signed.
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : std::to_string(i);
}
