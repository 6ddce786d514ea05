#pragma once
// What the lower layers may ask of the stored display language.
// Filled by subsystem 4; changed only by it.
#include "core/interfaces/Subsystems.h"
#include "core/language/LOCAL_LANGUAGE.h"

class ISavedLanguage {
 public:
  static constexpr const char* kName = "ISavedLanguage";
  static constexpr int kSubsystem = 4;
  virtual ~ISavedLanguage() = default;

  /// The display language kept in the stored settings; DEFAULT when unavailable.
  virtual LOCAL_LANGUAGE SavedLanguage() {
    Subsystems::Skipped(this, "ISavedLanguage.SavedLanguage");
    return LOCAL_LANGUAGE::DEFAULT;
  }
  /// Stores the display language (and saves the settings). Nothing when unavailable.
  virtual void SetSavedLanguage(LOCAL_LANGUAGE language) {
    Subsystems::Skipped(this, "ISavedLanguage.SetSavedLanguage", language);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static ISavedLanguage& StandIn() { return Subsystems::StandIn<ISavedLanguage>(); }
};
