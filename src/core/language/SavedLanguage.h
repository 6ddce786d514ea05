#pragma once
// The display language kept in the stored settings. The stored settings belong to start-up
// (ISavedLanguage); until that subsystem is installed a value held here stands in, starting as DEFAULT.
#include "core/language/LOCAL_LANGUAGE.h"
#include "core/state/GlobalEnums.h"

class SavedLanguage {
 public:
  static LOCAL_LANGUAGE Get();
  static void Set(LOCAL_LANGUAGE language);

  /// Back to the stand-in value DEFAULT.
  static void ResetForTests();
};

/// The document folder of a language: KR, CN and JP have their own, anything else reads English.
RESOURCE_IDX DocumentBundleOf(LOCAL_LANGUAGE language);
/// The UI atlas folder of a language, with the same fallback to English.
RESOURCE_IDX UIBundleOf(LOCAL_LANGUAGE language);
