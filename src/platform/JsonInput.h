#pragma once
// The one way JSON from outside (server answers, archives, preferences, stored records, data
// files) becomes a tree. Depth and size are checked on the raw text first, so a hostile text is
// refused before any tree node is allocated; an allocation failure while parsing is a refusal too.
#include <cstddef>
#include <exception>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Where a JSON text comes from; each kind has its own size limit.
enum class JsonKind {
  Answer,
  StatusAnswer,
  ArchiveIndex,
  Manifest,
  Atlas,
  Preferences,
  Record,
  Descriptor,
  Table
};

namespace detail {
/// An answer's tree built through simdjson, which reads the text many times faster than the tree's
/// own parser. False, `out` untouched, for any text it does not take as it stands (invalid JSON, a
/// number beyond 64 bits, a negative zero): the tree's own parser then decides. Trees it builds
/// equal what the tree's parser makes of the same text.
bool ParseAnswerFast(std::string_view text, nlohmann::json& out);
}  // namespace detail

class JsonInput {
 public:
  /// Deepest nesting of arrays and objects accepted.
  static constexpr int kMaxDepth = 64;
  /// Largest text accepted for the kind, in bytes.
  static std::size_t MaxBytes(JsonKind kind);
  /// Most values (each array or object, member name and scalar) a text of the kind may hold:
  /// a tree costs up to some hundred bytes a value, so this keeps the tree of even the largest
  /// text within a few times the text's size.
  static std::size_t MaxValues(JsonKind kind);
  /// Bytes of the largest text per value allowed (MaxValues = MaxBytes / this).
  static constexpr std::size_t kBytesPerValue = 32;
  /// "" when `text` is within the kind's bounds, else why not (no tree is built).
  static std::string Problem(std::string_view text, JsonKind kind);

  /// The parsed text, or nothing and `error` set: the bound it breaks, "not valid JSON", or
  /// "out of memory". Logs nothing: the caller writes its one line, naming the input.
  template <class Json = nlohmann::json>
  static std::optional<Json> Parse(std::string_view text, JsonKind kind, std::string& error) {
    error = Problem(text, kind);
    if (!error.empty()) return std::nullopt;
    try {
      if constexpr (std::is_same_v<Json, nlohmann::json>) {
        Json fast;
        if (kind == JsonKind::Answer && detail::ParseAnswerFast(text, fast)) return fast;
      }
      Json j = Json::parse(text, nullptr, false);
      if (!j.is_discarded()) return j;
      error = "not valid JSON";
    } catch (const std::bad_alloc&) {
      error = "out of memory";
    } catch (const std::exception& e) {
      error = e.what();
    }
    return std::nullopt;
  }
};

}  // namespace engine
