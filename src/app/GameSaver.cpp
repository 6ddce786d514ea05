/*
 * Keeps one settings record in memory in front of the preferences store. Getters load it on first
 * use; setters change one member in memory and then commit the record as a whole. A record that
 * cannot be read gives way to the defaults, and one that fails the check before writing leaves the
 * stored text alone.
 */
#include "app/GameSaver.h"

#include <optional>

#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/OptString.h"
#include "platform/Services.h"

namespace {

// Empty means not loaded yet or forgotten. Being a local static, it is built on first use,
// whatever the start-up order of other globals.
std::optional<GamePlayData>& instanceGamePlayData() {
  static std::optional<GamePlayData> record;
  return record;
}

GamePlayData Load() {
  const GamePlayData defaults;
  auto prefs = engine::Services::Preferences();
  // The fallback is itself an encoded record, so it takes the same decoding path as a stored text.
  const auto read = prefs->ReadString(GameSaver::GAMEPLAY_KEY, EncodeGamePlayData(defaults));
  if (!read.ok) {
    engine::Log::Error(std::string("GameSaver: the record \"") + GameSaver::GAMEPLAY_KEY +
                       "\" cannot be read (" + read.error + "); the defaults are used");
    return defaults;
  }
  GamePlayDataRead decoded = DecodeGamePlayData(read.value);
  if (!decoded.data) {
    engine::Log::Error(std::string("GameSaver: the stored record \"") + GameSaver::GAMEPLAY_KEY +
                       "\" is damaged (" + decoded.error + "); the defaults are used");
    return defaults;
  }
  return *decoded.data;
}

// Writes one member through a member pointer, then commits. Instance() loads the record first if
// needed, so setting isVibe as the first action of a run still carries the other readable stored
// members into the new text.
template <class T>
void Change(T GamePlayData::*member, T value) {
  GameSaver::Instance().*member = std::move(value);
  GameSaver::Commit();
}

}  // namespace

// The reference is good only until Forget() destroys the record, so do not keep it across that
// call.
GamePlayData& GameSaver::Instance() {
  auto& record = instanceGamePlayData();
  if (!record) record = Load();
  return *record;
}

void GameSaver::Commit() {
  const std::string text = EncodeGamePlayData(Instance());
  // A record that could not be read back is not stored: the one stored before stays readable.
  if (std::string problem = engine::JsonInput::Problem(text, engine::JsonKind::Record); !problem.empty()) {
    // Only the write is refused: the cached record keeps the new value, and getters return it
    // until the cache is forgotten.
    engine::Log::Error("GameSaver: the settings record is not stored (" + problem +
                       "); the stored one is kept");
    return;
  }
  auto prefs = engine::Services::Preferences();
  // The same record already written: nothing to write (each write is a flushed file).
  if (!prefs->HasUnsavedChanges()) {
    // Equal text justifies skipping only when nothing is pending; otherwise it might exist in
    // memory alone and Save() would still be needed.
    const auto stored = prefs->ReadString(GAMEPLAY_KEY, "");
    if (stored.ok && prefs->HasKey(GAMEPLAY_KEY) && stored.value == text) return;
  }
  prefs->SetString(GAMEPLAY_KEY, text);
  prefs->Save();
}

void GameSaver::localLanguage(LOCAL_LANGUAGE v) { Change(&GamePlayData::localLanguage, v); }
void GameSaver::platform(PLATFORM v) { Change(&GamePlayData::platform, v); }

namespace {
// The player's account and device ids are masked in every log line from the moment they are known.
std::string Masked(std::string v) {
  // Hands the value back so that it can wrap an expression. In the setters it runs before Change,
  // so whatever Commit logs comes after the value is registered.
  engine::Log::AddSecret(v);
  return v;
}
}  // namespace

std::string GameSaver::accountID() { return Masked(engine::TextOrEmpty(Instance().accountID)); }
void GameSaver::accountID(const std::string& v) {
  Change(&GamePlayData::accountID, engine::OptString(Masked(v)));
}
std::string GameSaver::pushKey() { return engine::TextOrEmpty(Instance().pushKey); }
void GameSaver::pushKey(const std::string& v) { Change(&GamePlayData::pushKey, engine::OptString(v)); }
std::string GameSaver::deviceID() { return Masked(engine::TextOrEmpty(Instance().deviceId)); }
void GameSaver::deviceID(const std::string& v) {
  Change(&GamePlayData::deviceId, engine::OptString(Masked(v)));
}
std::string GameSaver::attendance() { return engine::TextOrEmpty(Instance().attendance); }
void GameSaver::attendance(const std::string& v) { Change(&GamePlayData::attendance, engine::OptString(v)); }

void GameSaver::isVibe(bool on) { Change(&GamePlayData::isVibe, on ? 1 : 0); }
void GameSaver::isPush(bool on) { Change(&GamePlayData::isPush, on ? 1 : 0); }

// Drops the cache without writing it; the setters have already committed their changes.
void GameSaver::Forget() { instanceGamePlayData().reset(); }

void GameSaver::ResetForTests() {
  Forget();
  LanguageConfig = LanguageConfigurationScheme::OS_SYSTEM_LANGUAGE;
}
