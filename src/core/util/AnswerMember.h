#pragma once
// The one reader of members of the game server's answers. The server may send any value as a
// JSON string or as a number or flag; handlers compare texts, so every value is read as the
// text the client would have been sent: a string as it is, an integer as its digits, a fraction
// in its shortest round-trip form ("2.5", "1E+20"), a flag as "True" or "False". Null, an
// array or an object where a text is expected read as absent. Where members become state, a
// record is first checked against the rules of its members (MembersFit): kind and size are
// checked here, so that no handler tests them again.
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/AnswerDocument.h"

/// The value as text; nothing when it is null, an array or an object.
std::optional<std::string> AnswerValueText(const engine::JsonScalar& value);
std::optional<std::string> AnswerValueText(const nlohmann::json& value);
/// The member `key` of `object` as text; nothing when absent, when `object` is not an object,
/// or when the member holds no text (see AnswerValueText).
std::optional<std::string> AnswerMember(const nlohmann::json& object, std::string_view key);
/// The same, read from the answer where it lies.
std::optional<std::string> AnswerMember(const engine::AnswerDocument& answer, std::string_view key);
/// AnswerMember, "" when absent.
std::string AnswerText(const nlohmann::json& object, std::string_view key);
std::string AnswerText(const engine::AnswerDocument& answer, std::string_view key);

/// What a member must hold to become state. The one check of kind and size: a handler that
/// stores a record checks it by its rules first and does not test the members again.
enum class MemberKind {
  Text,              ///< any value read as its text, at most the rule's size
  Count,             ///< a non-negative whole number in decimal digits ("0", "1500"): money, amounts
  CountOrUnlimited,  ///< a Count, or "-1" for unlimited (durability, quantities)
  Integer,           ///< a whole number that fits in 32 bits, maybe negative
};

/// Longest text a member holds by default: names, ids and flags are far shorter.
inline constexpr std::size_t kMemberTextBytes = 256;
/// Longest count: 18 digits always fit a 64-bit number.
inline constexpr std::size_t kMemberCountDigits = 18;

struct MemberRule {
  std::string_view key;
  MemberKind kind = MemberKind::Text;
  std::size_t maxBytes = kMemberTextBytes;  ///< for Text
  bool optional = false;                    ///< absent fits (and reads ""); present, it must fit
};

/// Why `value`, read for the member `rule` names (Absent when there is none), does not fit it;
/// nothing when it fits.
std::optional<std::string> MemberProblem(const engine::JsonScalar& value, const MemberRule& rule);
/// Why the member `rule` names does not fit it ("is absent", "is not a whole number", ...);
/// nothing when it fits.
std::optional<std::string> MemberProblem(const nlohmann::json& record, const MemberRule& rule);
/// Whether `record` is an object whose members all fit `rules`. Otherwise one warning,
/// `<where>: "<key>" <problem>; <outcome>`, naming the first member that does not fit, and false.
bool MembersFit(const nlohmann::json& record, std::span<const MemberRule> rules, std::string_view where,
                std::string_view outcome);

/// A record read where it lies, each member looked up once: the values of the members `rules`
/// name go to the same places of `values` in one walk of `record`. False, with the warning
/// MembersFit gives, when `record` is not an object.
bool ReadMembers(const engine::AnswerValue& record, std::span<const MemberRule> rules,
                 std::span<engine::JsonScalar> values, std::string_view where, std::string_view outcome);
/// ReadMembers for the records of one list: the names of `rules` are arranged once rather than
/// for every record. The rules must outlive it.
class RecordReader {
 public:
  explicit RecordReader(std::span<const MemberRule> rules);
  RecordReader(const RecordReader&) = delete;  // its arrangement points into its own names
  RecordReader& operator=(const RecordReader&) = delete;

  /// As ReadMembers with the reader's rules.
  bool Read(const engine::AnswerValue& record, std::span<engine::JsonScalar> values, std::string_view where,
            std::string_view outcome) const;

 private:
  static constexpr std::size_t kMostRules = 32;
  std::array<std::string_view, kMostRules> names_{};
  engine::MemberKeys keys_;
};

/// Whether `values`, read for `rules`, all fit them; otherwise MembersFit's one warning and false.
bool ValuesFit(std::span<const MemberRule> rules, std::span<const engine::JsonScalar> values,
               std::string_view where, std::string_view outcome);
/// The text of a value read by ReadMembers, "" when it holds none (see AnswerValueText).
std::string ValueText(const engine::JsonScalar& value);
/// The same into `out`, reusing its storage.
inline void AssignValueText(std::string& out, const engine::JsonScalar& value) {
  if (value.kind == engine::JsonScalar::Kind::String) {
    out.clear();  // then appended: the shorter way into storage that is nearly always large enough
    out.append(value.text.data(), value.text.size());
  } else {
    out = ValueText(value);
  }
}
