#pragma once
// A game server's answer as parsed, read where it lies: the dispatcher and handlers that read a
// few members never pay for a tree. The tree is built the first time something asks for it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace simdjson::dom {
class document;
class element;
}  // namespace simdjson::dom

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

/// Member names read together, arranged once, so that each record's walk tells its members
/// apart with a few loads each and finds one sent out of the names' order among the few names of
/// its length. The names must outlive it; a list's records are all read with one.
class MemberKeys {
 public:
  explicit MemberKeys(std::span<const std::string_view> keys);
  std::span<const std::string_view> keys() const { return keys_; }
  /// Where `key` sits among the names, looked for from `from` on and then from the first
  /// (records list their members in one order, so the next member is nearly always the next
  /// name); keys().size() when it is none of them.
  std::size_t Find(std::string_view key, std::size_t from) const {
    if (from < keys_.size() && Is(from, key)) return from;
    return FindElsewhere(key, from);
  }

 private:
  friend class AnswerValue;  // reads a record's members with the arrangement held in registers

  static constexpr std::size_t kMostChained = 64;
  static constexpr std::size_t kBuckets = 32;
  static constexpr std::uint8_t kNone = 0xFF;
  static std::size_t Bucket(std::size_t length) { return length < kBuckets ? length : kBuckets - 1; }

  // The bytes of a name of up to 16 as two words: two overlapping loads from its ends.
  struct Words {
    std::uint64_t a = 0, b = 0;
    bool operator==(const Words&) const = default;
  };
  static Words WordsOf(const char* p, std::size_t n) {
    Words w;
    if (n >= 8) {
      std::memcpy(&w.a, p, 8);
      std::memcpy(&w.b, p + n - 8, 8);
    } else if (n >= 4) {
      std::uint32_t a = 0, b = 0;
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + n - 4, 4);
      w.a = a, w.b = b;
    } else if (n > 0) {
      w.a = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
            static_cast<unsigned char>(p[n - 1]) << 16;
    }
    return w;
  }
  static constexpr std::size_t kMostWords = 16;
  bool Is(std::size_t i, std::string_view key) const {
    if (key.size() != keys_[i].size()) return false;
    if (key.size() > kMostWords || keys_.size() > kMostChained) return key == keys_[i];
    return WordsOf(key.data(), key.size()) == words_[i];
  }
  std::size_t FindElsewhere(std::string_view key, std::size_t from) const;

  // A name of 4 to 20 bytes as the parse lays it out, its length in four bytes and then its own:
  // told apart from another by two or three loads (none: compared as text).
  struct Laid {
    std::uint64_t head = 0, middle = 0, tail = 0;
    std::uint8_t tailAt = 0, loads = 0;
  };
  static Laid LaidOf(std::string_view key);

  std::span<const std::string_view> keys_;
  std::array<Laid, kMostChained> laid_;
  std::array<Words, kMostChained> words_;
  std::array<std::uint8_t, kBuckets> head_;
  std::array<std::uint8_t, kMostChained> next_;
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
  bool ReadMembers(const MemberKeys& keys, std::span<JsonScalar> out) const;

 private:
  friend class AnswerDocument;
  static AnswerValue Wrap(simdjson::dom::element e);
  static void ReadTapeMembers(const simdjson::dom::document& doc, std::size_t open, const MemberKeys& keys,
                              JsonScalar* out, std::size_t n);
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
