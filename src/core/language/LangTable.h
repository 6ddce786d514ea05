#pragma once
// The rows of the text tables, filled by the JSON reader by member name. A member the
// document leaves out stays empty.
#include <string>

#include "core/util/NJson.h"

class LangTable {
 public:
  /// A row of "language_UI".
  struct LangUI {
    std::string key;
    std::string title;
  };
  /// A row of "language_server".
  struct LangSystem {
    std::string key;
    std::string txt;
  };
  /// A row of the built-in "misc/language_local": one text per language.
  struct LangLocal {
    std::string key;
    std::string en;
    std::string kr;
    std::string cn;
    std::string jp;
  };
  /// Object and quest texts; no table of them is loaded.
  struct LangObject {
    std::string key;
    std::string title;
    std::string desc;
  };
  struct LangQuest {
    std::string key;
    std::string title;
    std::string desc;
  };
};

NJSON_RECORD(LangTable::LangUI, key, title)
NJSON_RECORD(LangTable::LangSystem, key, txt)
NJSON_RECORD(LangTable::LangLocal, key, en, kr, cn, jp)
NJSON_RECORD(LangTable::LangObject, key, title, desc)
NJSON_RECORD(LangTable::LangQuest, key, title, desc)
