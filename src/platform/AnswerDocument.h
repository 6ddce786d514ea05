#pragma once
// A game server's answer as parsed, read where it lies: the dispatcher and handlers that read a
// few members never pay for a tree. The tree is built the first time something asks for it.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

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
