#pragma once
// Keyed texts: the UI and server-text tables of the current language, read from its document
// folder, and the built-in table that carries every language side by side. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/language/LOCAL_LANGUAGE.h"
#include "core/language/LangTable.h"
#include "core/state/GlobalEnums.h"

/// Base of LocalHelper; holds nothing.
class LocalInitializer {};

class LocalHelper : public LocalInitializer {
 public:
  /// Language of the loaded tables.
  static inline LOCAL_LANGUAGE localLanguage = LOCAL_LANGUAGE::EN;
  /// Document folder of the current language; every language-dependent document is read from it.
  static inline RESOURCE_IDX langIDX = RESOURCE_IDX::DOC_EN;

  /// Loads "language_UI" and "language_server" of `language` from its document folder (by the
  /// session's resource scheme) and gives every toolkit font of "2D/font" the language's
  /// "gamefont". Does nothing when the tables of that language are already loaded. A missing or
  /// unreadable document is logged and leaves its table empty.
  static void Init(LOCAL_LANGUAGE language);

  /// The first UI row whose key equals `key` without its surrounding white space; otherwise a new
  /// row (not added) titled "Not found UI : " + the trimmed key, and a warning.
  static LangTable::LangUI GetLangUI(const std::string& key);
  /// The first server-text row whose key equals `key` exactly (no trimming); otherwise, and before
  /// the first Init, a new row with that key and an empty text, and a warning.
  static LangTable::LangSystem GetLangServer(const std::string& key);
  /// The text of `key` (exact) in the built-in table, in the saved language (not the loaded one):
  /// KR, CN, JP, anything else English. The table is read on first use and kept. A key it lacks
  /// gives "" and a warning.
  static std::string LocalString(const std::string& key);

  /// The loaded rows, in document order; null before the first Init (the built-in table: before
  /// the first LocalString).
  static std::shared_ptr<const std::vector<LangTable::LangUI>> tableLangUI();
  static std::shared_ptr<const std::vector<LangTable::LangSystem>> tableLangServer();
  static std::shared_ptr<const std::vector<LangTable::LangLocal>> tableLocal();

  /// No tables, English, the English folder.
  static void ResetForTests();
};
