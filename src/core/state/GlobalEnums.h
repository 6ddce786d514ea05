#pragma once
// The enumerations of the static configuration: content folders and archives, model kinds,
// archive origins, server choices, platforms and content sources. The numbers are fixed.
#include <optional>
#include <string>

#include "core/resources/ResourceManagementScheme.h"

/// The built-in resource folders and downloaded archives, one per kind of content;
/// documents and UI pictures come once per language.
enum class RESOURCE_IDX {
  FISH_MODEL = 0,
  FLOAT = 1,
  ROD = 2,
  ITEM = 3,
  STAGE = 4,
  LOGO = 5,
  DOC_EN = 6,
  DOC_KR = 7,
  DOC_CN = 8,
  DOC_JP = 9,
  UI_EN = 10,
  UI_KR = 11,
  UI_CN = 12,
  UI_JP = 13,
};
inline constexpr int kResourceIdxCount = 14;

/// The kinds of content a model loader is asked for; MAX counts them.
enum class eABRES {
  Doc = 0,
  Logo = 1,
  Fish = 2,
  FishAni = 3,
  Float = 4,
  Rod = 5,
  Stage = 6,
  Items = 7,
  Popup = 8,
  MAX = 9
};

/// Where asset archives come from.
enum class eABPATH { local = 0, CDNServer = 1, CDNTestServer = 2 };

/// The game server to join.
enum class eJOINSERVER { RealServer = 0, TestServer = 1 };

/// Platform codes.
enum class eRUNPLATFORM {
  None = 0,
  WindowEditor = 1,
  MacEditor = 2,
  Android = 3,
  iOS = 4,
  WSAStore = 5,
  WSAPhone = 6
};

/// Member names as written in log lines; a value outside the enumeration gives its number's text.
std::string EnumName(RESOURCE_IDX v);
std::string EnumName(eABRES v);
std::string EnumName(eABPATH v);
std::string EnumName(eJOINSERVER v);
std::string EnumName(eRUNPLATFORM v);
std::string EnumName(ResourceManagementScheme v);

/// The folder index of a number, or nothing outside 0 .. 13.
std::optional<RESOURCE_IDX> ResourceIdxFromInt(int value);
