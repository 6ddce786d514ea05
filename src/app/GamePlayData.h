#pragma once
// The stored settings record and its text form: one JSON object, members in the order below,
// no white space, enumerations by member name, the two switches as integers.
#include <optional>
#include <string>
#include <string_view>

#include "core/language/LOCAL_LANGUAGE.h"
#include "platform/OptString.h"

/// The sign-in platform of the remembered account. "GOOLGE" is the stored name.
enum class PLATFORM { GUEST = 0, GOOLGE = 1, APPLE = 2 };
inline constexpr int kPlatformCount = 3;

/// "GUEST", "GOOLGE", "APPLE"; a value outside the enumeration gives its number's text.
std::string EnumName(PLATFORM v);

struct GamePlayData {
  LOCAL_LANGUAGE localLanguage = LOCAL_LANGUAGE::DEFAULT;
  PLATFORM platform = PLATFORM::GUEST;
  engine::OptString accountID = "";  ///< absent reads and writes as JSON null
  engine::OptString pushKey = "";
  engine::OptString deviceId = "";
  engine::OptString attendance = "";
  int isVibe = 1;  ///< 1 on, anything else off
  int isPush = 1;  ///< 1 on, anything else off

  bool operator==(const GamePlayData&) const = default;
};

/// The stored text of a record.
std::string EncodeGamePlayData(const GamePlayData& data);

struct GamePlayDataRead {
  std::optional<GamePlayData> data;  ///< nothing when the text cannot be read
  std::string error;                 ///< why not; never quotes the text itself
};
/// Reads a stored text. Members are matched by name; a missing member keeps its default,
/// unknown members are ignored. Text that is not such an object, a member of the wrong type and an
/// unknown enumeration name make the whole text unreadable.
GamePlayDataRead DecodeGamePlayData(std::string_view text);
