#pragma once
// Localised texts. (Skeleton: the current document language the loaders read.)
#include "core/GlobalEnums.h"
#include "core/LOCAL_LANGUAGE.h"

class LocalHelper {
 public:
  /// Language of the loaded tables.
  static inline LOCAL_LANGUAGE localLanguage = LOCAL_LANGUAGE::EN;
  /// Document folder of the current language; every language-dependent document is read from it.
  static inline RESOURCE_IDX langIDX = RESOURCE_IDX::DOC_EN;
};
