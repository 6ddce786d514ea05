#pragma once
// The settings that survive a restart, kept as one record under the preference "twkgameplay"
// and written whole, and flushed, on every change. Main thread only.
#include <string>

#include "app/GamePlayData.h"
#include "core/interfaces/ISavedLanguage.h"
#include "core/language/LOCAL_LANGUAGE.h"

/// How the launcher chooses the language: the stored choice else the system's, or its own setting.
enum class LanguageConfigurationScheme { OS_SYSTEM_LANGUAGE = 0, MANUAL = 1 };

/// The stored settings are process-wide; an instance only fills the saved-language role.
class GameSaver final : public ISavedLanguage {
 public:
  static constexpr const char* GAMEPLAY_KEY = "twkgameplay";

  /// The cached record, read from the preferences store on first use. A stored text that cannot
  /// be read is logged and the defaults are used; the next change overwrites it.
  static GamePlayData& Instance();
  /// Stores the whole record and writes the preferences store at once; a record the store
  /// already holds, written, is not written again.
  static void Commit();

  // Each read goes through the cached record; each write changes it and commits.
  static LOCAL_LANGUAGE localLanguage() { return Instance().localLanguage; }
  static void localLanguage(LOCAL_LANGUAGE v);
  static PLATFORM platform() { return Instance().platform; }
  static void platform(PLATFORM v);
  /// The texts read "" when the stored member is absent.
  static std::string accountID();
  static void accountID(const std::string& v);
  static std::string pushKey();
  static void pushKey(const std::string& v);
  static std::string deviceID();
  static void deviceID(const std::string& v);
  static std::string attendance();
  static void attendance(const std::string& v);
  /// On exactly when the stored member is 1.
  static bool isVibe() { return Instance().isVibe == 1; }
  static void isVibe(bool on);
  static bool isPush() { return Instance().isPush == 1; }
  static void isPush(bool on);

  /// Process-wide and never stored.
  static inline LanguageConfigurationScheme LanguageConfig = LanguageConfigurationScheme::OS_SYSTEM_LANGUAGE;

  /// Forgets the cached record, so the next use reads the store again (after the store was emptied).
  static void Forget();
  /// Forget, and the launcher's language scheme back to its default.
  static void ResetForTests();

  LOCAL_LANGUAGE SavedLanguage() override { return localLanguage(); }
  void SetSavedLanguage(LOCAL_LANGUAGE language) override { localLanguage(language); }
};
