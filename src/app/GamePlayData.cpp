/*
 * Turns the settings record into one line of JSON and back. Encoding writes the members in a fixed
 * order. Decoding starts from a default record and runs one reader per member, each reporting
 * trouble as a text. One such text rejects the whole record, so a caller gets either complete data
 * or an error.
 */
#include "app/GamePlayData.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/JsonInput.h"

namespace {

using Json = nlohmann::ordered_json;

// Indexed by the enumeration's number, so the order must follow PLATFORM. Stored records hold
// these spellings: changing one makes ReadEnum refuse records written before.
constexpr std::array<std::string_view, kPlatformCount> kPlatformNames = {"GUEST", "GOOLGE", "APPLE"};

// Null keeps an absent string distinct from an empty one across a write and a read.
Json StringValue(const engine::OptString& s) { return s ? Json(*s) : Json(nullptr); }

// Each reader returns an error text, or "" when the member was read (or is missing).
// Enumerations are stored by member name only.
template <class E>
std::string ReadEnum(const Json& obj, const char* key, int count, E& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return {};
  if (!it->is_string()) return std::string("member ") + key + " is not a name";
  const std::string& name = it->template get_ref<const std::string&>();
  // Goes through the same EnumName that writes the names, and needs values running from 0 to count
  // - 1. For "APPLE", 0 and 1 do not match, 2 does, and out becomes PLATFORM::APPLE.
  for (int i = 0; i < count; ++i) {
    if (EnumName(static_cast<E>(i)) == name) {
      out = static_cast<E>(i);
      return {};
    }
  }
  return std::string("member ") + key + " holds an unknown name";
}

std::string ReadString(const Json& obj, const char* key, engine::OptString& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return {};
  // Null clears the member, while a missing key above leaves the default in place.
  if (it->is_null()) {
    out.reset();
    return {};
  }
  if (!it->is_string()) return std::string("member ") + key + " is not a string";
  out = it->get<std::string>();
  return {};
}

std::string ReadInt(const Json& obj, const char* key, int& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return {};
  // The unsigned case must come first, because is_number_integer() is also true for unsigned
  // numbers. Read as long long, 18446744073709551615 would turn into -1 and pass the range check
  // below.
  if (it->is_number_unsigned()) {
    const auto v = it->get<unsigned long long>();
    if (v > static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
      return std::string("member ") + key + " is out of range";
    }
    out = static_cast<int>(v);
    return {};
  }
  if (it->is_number_integer()) {
    const auto v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      return std::string("member ") + key + " is out of range";
    }
    out = static_cast<int>(v);
    return {};
  }
  // Reached by true, "1" and also 1.0, which the parser holds as a floating-point number.
  return std::string("member ") + key + " is not an integer";
}

}  // namespace

std::string EnumName(PLATFORM v) {
  const int i = static_cast<int>(v);
  return i >= 0 && i < kPlatformCount ? std::string(kPlatformNames[static_cast<size_t>(i)])
                                      : std::to_string(i);
}

std::string EncodeGamePlayData(const GamePlayData& data) {
  // The ordered JSON type keeps insertion order, so equal records give equal text;
  // GameSaver::Commit relies on that to spot an unchanged record.
  Json j = Json::object();
  j["localLanguage"] = EnumName(data.localLanguage);
  j["platform"] = EnumName(data.platform);
  j["accountID"] = StringValue(data.accountID);
  j["pushKey"] = StringValue(data.pushKey);
  j["deviceId"] = StringValue(data.deviceId);
  j["attendance"] = StringValue(data.attendance);
  j["isVibe"] = data.isVibe;
  j["isPush"] = data.isPush;
  // Ids come from outside: bytes that are not UTF-8 become U+FFFD rather than failing the write.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

GamePlayDataRead DecodeGamePlayData(std::string_view text) {
  std::string error;
  const std::optional<Json> parsed = engine::JsonInput::Parse<Json>(text, engine::JsonKind::Record, error);
  if (!parsed) return {std::nullopt, "the text is not JSON (" + error + ")"};
  const Json& j = *parsed;
  if (!j.is_object()) return {std::nullopt, "the text is not a JSON object"};
  GamePlayData d;
  // The braced list runs all the readers, left to right, before the loop looks at a result. With
  // two bad members the earlier one in the list is reported, and the partly filled d is discarded.
  for (std::string error : {ReadEnum(j, "localLanguage", kLocalLanguageCount, d.localLanguage),
                            ReadEnum(j, "platform", kPlatformCount, d.platform),
                            ReadString(j, "accountID", d.accountID), ReadString(j, "pushKey", d.pushKey),
                            ReadString(j, "deviceId", d.deviceId), ReadString(j, "attendance", d.attendance),
                            ReadInt(j, "isVibe", d.isVibe), ReadInt(j, "isPush", d.isPush)}) {
    if (!error.empty()) return {std::nullopt, std::move(error)};
  }
  return {std::move(d), {}};
}
