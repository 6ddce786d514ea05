/*
 * Turns configuration enum values into log text and checks raw numbers before they become a folder
 * index. The EnumName overloads each hand their own name table to one shared lookup, which uses
 * the enum's number as the array position.
 */
#include "core/state/GlobalEnums.h"

#include <array>
#include <string>

#include "core/language/LOCAL_LANGUAGE.h"

namespace {

template <size_t N, class E>
std::string NameIn(const std::array<std::string_view, N>& names, E v) {
  const int i = static_cast<int>(v);
  // A number past either end falls through to its decimal text: as a RESOURCE_IDX, 13 gives
  // "UI_JP" and 14 gives "14".
  if (i >= 0 && static_cast<size_t>(i) < N) return std::string(names[static_cast<size_t>(i)]);
  return std::to_string(i);
}

// The order must follow the enumerators' numbers. A list shorter than the array size still
// compiles and leaves empty names at the end.
constexpr std::array<std::string_view, kResourceIdxCount> kResourceIdxNames = {
    "FISH_MODEL", "FLOAT",  "ROD",    "ITEM",  "STAGE", "LOGO",  "DOC_EN",
    "DOC_KR",     "DOC_CN", "DOC_JP", "UI_EN", "UI_KR", "UI_CN", "UI_JP"};
// MAX has a name here too, so 9 prints "MAX" and plain numbers start at 10.
constexpr std::array<std::string_view, 10> kABResNames = {"Doc", "Logo",  "Fish",  "FishAni", "Float",
                                                          "Rod", "Stage", "Items", "Popup",   "MAX"};
constexpr std::array<std::string_view, 3> kABPathNames = {"local", "CDNServer", "CDNTestServer"};
constexpr std::array<std::string_view, 2> kJoinServerNames = {"RealServer", "TestServer"};
constexpr std::array<std::string_view, 7> kRunPlatformNames = {"None", "WindowEditor", "MacEditor", "Android",
                                                               "iOS",  "WSAStore",     "WSAPhone"};
constexpr std::array<std::string_view, 2> kSchemeNames = {"ASSETBUNDLE", "RESOURCES"};

}  // namespace

std::string EnumName(RESOURCE_IDX v) { return NameIn(kResourceIdxNames, v); }
std::string EnumName(eABRES v) { return NameIn(kABResNames, v); }
std::string EnumName(eABPATH v) { return NameIn(kABPathNames, v); }
std::string EnumName(eJOINSERVER v) { return NameIn(kJoinServerNames, v); }
std::string EnumName(eRUNPLATFORM v) { return NameIn(kRunPlatformNames, v); }
std::string EnumName(ResourceManagementScheme v) { return NameIn(kSchemeNames, v); }

std::optional<RESOURCE_IDX> ResourceIdxFromInt(int value) {
  // Checked before the cast, so -1 and 14 give nothing and 13 gives UI_JP.
  if (value < 0 || value >= kResourceIdxCount) return std::nullopt;
  return static_cast<RESOURCE_IDX>(value);
}

std::string EnumName(LOCAL_LANGUAGE v) {
  static constexpr std::array<std::string_view, kLocalLanguageCount> kNames = {"DEFAULT", "EN", "KR", "CN",
                                                                               "JP"};
  return NameIn(kNames, v);
}
