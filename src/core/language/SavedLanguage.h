#pragma once
// The display language kept in the stored settings. The stored settings belong to a higher
// layer, which installs its accessors at start-up (the launcher's language step); until then a
// value held here stands in, starting as DEFAULT.
#include <functional>

#include "core/language/LOCAL_LANGUAGE.h"
#include "core/state/GlobalEnums.h"

class SavedLanguage {
 public:
  using Getter = std::function<LOCAL_LANGUAGE()>;
  using Setter = std::function<void(LOCAL_LANGUAGE)>;

  /// Routes Get and Set to the stored settings from now on.
  static void Install(Getter get, Setter set);
  static LOCAL_LANGUAGE Get();
  static void Set(LOCAL_LANGUAGE language);

  /// Back to the stand-in value DEFAULT, with nothing installed.
  static void ResetForTests();
};

/// The document folder of a language: KR, CN and JP have their own, anything else reads English.
RESOURCE_IDX DocumentBundleOf(LOCAL_LANGUAGE language);
/// The UI atlas folder of a language, with the same fallback to English.
RESOURCE_IDX UIBundleOf(LOCAL_LANGUAGE language);
