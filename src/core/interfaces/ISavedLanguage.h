#pragma once
// What the lower layers may ask of the stored display language.
// Filled by subsystem 4; changed only by it.
#include "core/language/LOCAL_LANGUAGE.h"

class ISavedLanguage {
 public:
  static constexpr const char* kName = "ISavedLanguage";
  static constexpr int kSubsystem = 4;
  virtual ~ISavedLanguage() = default;

  /// The display language kept in the stored settings; DEFAULT when unavailable.
  virtual LOCAL_LANGUAGE SavedLanguage() = 0;
  /// Stores the display language (and saves the settings). Nothing when unavailable.
  virtual void SetSavedLanguage(LOCAL_LANGUAGE language) = 0;

  /// What an empty slot answers while subsystem 4 is not installed: logs each operation once
  /// and returns its default.
  static ISavedLanguage& StandIn();
};
