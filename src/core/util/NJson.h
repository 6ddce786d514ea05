#pragma once
// The one entry to the JSON serializer for typed records. A record opts in next to its
// definition with
//
//   NJSON_RECORD(GameSaverData, language, platform, accountID)
//
// which maps its public fields by member name, in that order. Decoding fills the fields
// the text names and keeps the start value of the others; an absent text is null.
// NJson never throws: a failure writes one line to the standard output (and the log)
// and yields "" or nothing.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/JsonInput.h"
#include "platform/OptStringJson.h"

#define NJSON_RECORD(Type, ...)                                                               \
  template <class BasicJsonType,                                                              \
            std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
  void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                  \
  }                                                                                           \
  template <class BasicJsonType,                                                              \
            std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
  void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {               \
    const Type nlohmann_json_default_obj{};                                                   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))   \
  }

class NJson {
 public:
  /// The record's fields as one JSON object; "" on failure.
  template <class T>
  static std::string Encode(const T& record) {
    try {
      nlohmann::ordered_json j = record;
      return j.dump();
    } catch (const std::exception& e) {
      Fail("Encode", e.what());
      return "";
    }
  }

  /// The text read into a new T; nothing on failure (malformed text, or a value of the
  /// wrong kind for its field).
  template <class T>
  static std::optional<T> Decode(std::string_view text) {
    try {
      std::string error;
      std::optional<nlohmann::ordered_json> j =
          engine::JsonInput::Parse<nlohmann::ordered_json>(text, engine::JsonKind::Table, error);
      if (!j) {
        Fail("Decode", error.c_str());
        return std::nullopt;
      }
      return j->template get<T>();
    } catch (const std::exception& e) {
      Fail("Decode", e.what());
      return std::nullopt;
    }
  }

 private:
  static void Fail(const char* what, const char* message);
};
