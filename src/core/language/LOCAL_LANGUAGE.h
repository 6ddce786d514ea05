#pragma once
// The display language. DEFAULT means none chosen yet and is treated as English.
#include <string>

enum class LOCAL_LANGUAGE { DEFAULT = 0, EN = 1, KR = 2, CN = 3, JP = 4 };
inline constexpr int kLocalLanguageCount = 5;

/// "DEFAULT", "EN", ...; a value outside the enumeration gives its number's text.
std::string EnumName(LOCAL_LANGUAGE v);
