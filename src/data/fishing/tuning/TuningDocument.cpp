/*
 * Checks document names before they are read and parses numbers given as text, reporting bad input
 * through a warning filter that remembers each message.
 */
#include "data/fishing/tuning/TuningDocument.h"

#include <functional>
#include <set>

#include "platform/AssetArchive.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace tuning {
namespace {

std::set<std::string, std::less<>>& Written() {
  static std::set<std::string, std::less<>> written;
  return written;
}

}  // namespace

bool ReadNamedDocument(CSVReader& reader, const std::string& name, std::string_view table) {
  if (!engine::IsPlainFileName(name)) {
    WarnOnce(std::string(table) + ": the fish record names the document \"" + name +
             "\", which is not a plain file name; nothing is loaded");
    // Drops the document parsed before, so a caller that goes on to walk the reader finds no old
    // rows.
    reader.parse("", false);
    return false;
  }
  gametable::Read(reader, name);
  return true;
}

float InputNumber(std::string_view text, std::string_view table, std::string_view what) {
  if (const auto v = engine::TryParseFloat(text)) return *v;
  WarnOnce(std::string(table) + ": the " + std::string(what) + " \"" + std::string(text) +
           "\" is not a number; read as 0");
  return 0;
}

void WarnOnce(std::string_view text) {
  // The whole message is the key: "abc" and "abd" as hold values are warned about once each.
  if (Written().emplace(text).second) engine::Log::Warning(text);
}

void ResetForTests() { Written().clear(); }

}  // namespace tuning
