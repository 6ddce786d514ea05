#pragma once
// A game server's answer as parsed, read where it lies: the dispatcher and handlers that read a
// few members never pay for a tree. The tree is built the first time something asks for it.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace simdjson::dom {
class element;
}

namespace engine {

/// One JSON value as found: its kind and, for a scalar, its value.
struct JsonScalar {
  enum class Kind { Absent, Null, String, Signed, Unsigned, Float, Boolean, Array, Object };
  Kind kind = Kind::Absent;
  std::string_view text;  ///< String: the characters, valid while the answer lives
  std::int64_t i = 0;     ///< Signed
  std::uint64_t u = 0;    ///< Unsigned
  double d = 0;           ///< Float
  bool b = false;         ///< Boolean

  /// The same value read from a tree (Signed as the tree keeps it, whatever its sign).
  static JsonScalar Of(const nlohmann::json& value);
};

/// One value of an answer where it lies: in the parse read in place, or in a tree (which must
/// outlive it). A list handler walks its records through these and builds no tree.
class AnswerValue {
 public:
  AnswerValue() = default;                                   ///< absent
  AnswerValue(const nlohmann::json& tree) : tree_(&tree) {}  // NOLINT: a tree reads as its value

  JsonScalar::Kind kind() const;
  /// The value as found (for an array or an object only its kind).
  JsonScalar Scalar() const;
  /// The kind's name as the tree names it ("object", "number", ...); "absent" when absent.
  const char* TypeName() const;
  bool IsObject() const { return kind() == JsonScalar::Kind::Object; }
  bool IsArray() const { return kind() == JsonScalar::Kind::Array; }
  /// Items of an array; 0 otherwise.
  std::size_t size() const;
  /// Whether it is an object with at least one member.
  bool HasMembers() const;
  /// The member `key` of an object (the last one, when the name repeats); absent otherwise.
  AnswerValue Member(std::string_view key) const;
  /// The first `limit` items of an array, in order; none for another kind.
  std::vector<AnswerValue> Items(std::size_t limit = std::numeric_limits<std::size_t>::max()) const;
  /// The members named `keys` in one walk of the object, each into the same place of `out`
  /// (the last one, when a name repeats; Absent when there is none). False when not an object.
  bool ReadMembers(std::span<const std::string_view> keys, std::span<JsonScalar> out) const;

 private:
  friend class AnswerDocument;
  static AnswerValue Wrap(simdjson::dom::element e);
  // A parsed element (two words, trivially copied) is kept as its bytes: the parser's header
  // stays out of everything that reads answers.
  alignas(8) unsigned char element_[16] = {};
  bool inPlace_ = false;
  const nlohmann::json* tree_ = nullptr;
};

class AnswerDocument {
 public:
  /// The answer `text` under the bounds of JsonKind::Answer, or nothing and `error` set as
  /// JsonInput::Parse sets it. The text must outlive the document.
  static std::optional<AnswerDocument> Parse(std::string_view text, std::string& error);
  /// A document over a tree made elsewhere (tests, answers made by the client itself).
  explicit AnswerDocument(nlohmann::json tree);

  AnswerDocument(AnswerDocument&&) noexcept;
  AnswerDocument& operator=(AnswerDocument&&) noexcept;
  ~AnswerDocument();

  bool IsObject() const;
  /// The top-level member `key` (the last one, when the name repeats); Absent when there is
  /// none or the answer is not an object.
  JsonScalar Member(std::string_view key) const;
  /// The whole answer, read where it lies; valid while the document lives.
  AnswerValue Root() const;
  /// Whether an object anywhere in the answer has a member named `name`.
  bool HasMemberNamed(std::string_view name) const;
  /// The whole answer as a tree, built on the first call; the same tree JsonInput::Parse makes.
  const nlohmann::json& Tree() const;

 private:
  struct Parsed;
  AnswerDocument() = default;
  std::unique_ptr<Parsed> parsed_;  // the parse read in place; null once only the tree is kept
  mutable std::optional<nlohmann::json> tree_;
};

}  // namespace engine
