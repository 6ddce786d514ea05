#include "core/util/AnswerMember.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/Log.h"

std::optional<std::string> AnswerValueText(const engine::JsonScalar& value) {
  using Kind = engine::JsonScalar::Kind;
  switch (value.kind) {
    case Kind::String:
      return std::string(value.text);
    case Kind::Signed:
      return std::to_string(value.i);
    case Kind::Unsigned:
      return std::to_string(value.u);
    case Kind::Float: {
      std::array<char, 32> buffer{};
      const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.d);
      if (ec != std::errc()) return nlohmann::json(value.d).dump();
      std::string text(buffer.data(), end);
      std::replace(text.begin(), text.end(), 'e', 'E');
      return text;
    }
    case Kind::Boolean:
      return value.b ? "True" : "False";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> AnswerValueText(const nlohmann::json& value) {
  // Nearly every value is a string: taken as it is, with no detour through a scalar.
  if (const auto* text = value.get_ptr<const std::string*>()) return *text;
  return AnswerValueText(engine::JsonScalar::Of(value));
}

std::optional<std::string> AnswerMember(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  return AnswerValueText(*it);
}

std::optional<std::string> AnswerMember(const engine::AnswerDocument& answer, std::string_view key) {
  return AnswerValueText(answer.Member(key));
}

std::string AnswerText(const nlohmann::json& object, std::string_view key) {
  return AnswerMember(object, key).value_or(std::string());
}

std::string AnswerText(const engine::AnswerDocument& answer, std::string_view key) {
  return AnswerMember(answer, key).value_or(std::string());
}

namespace {

inline bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsInteger32(std::string_view text) {
  if (text.size() <= 9 && AllDigits(text)) return true;  // nine digits always fit
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

void WarnMisfit(std::string_view where, std::string_view key, const std::string& problem,
                std::string_view outcome) {
  engine::Log::Warning(std::string(where) + ": \"" + std::string(key) + "\" " + problem + "; " +
                       std::string(outcome));
}

// Whether the text of a value fits `rule`.
inline bool TextFits(std::string_view text, const MemberRule& rule) {
  switch (rule.kind) {
    case MemberKind::Text:
      return text.size() <= rule.maxBytes;
    case MemberKind::Count:
      return AllDigits(text) && text.size() <= kMemberCountDigits;
    case MemberKind::CountOrUnlimited:
      return text == "-1" || (AllDigits(text) && text.size() <= kMemberCountDigits);
    case MemberKind::Integer:
      return IsInteger32(text);
  }
  return true;
}

// Why a text that does not fit `rule` does not.
std::string TextMisfit(std::string_view text, const MemberRule& rule) {
  switch (rule.kind) {
    case MemberKind::Text:
      return "is " + std::to_string(text.size()) + " bytes, over " + std::to_string(rule.maxBytes);
    case MemberKind::Count:
      return "is not a non-negative whole number of at most 18 digits";
    case MemberKind::CountOrUnlimited:
      return "is neither -1 nor a non-negative whole number of at most 18 digits";
    case MemberKind::Integer:
      return "is not a whole number of 32 bits";
  }
  return {};
}

}  // namespace

std::optional<std::string> MemberProblem(const engine::JsonScalar& value, const MemberRule& rule) {
  using Kind = engine::JsonScalar::Kind;
  if (value.kind == Kind::Absent)
    return rule.optional ? std::nullopt : std::optional<std::string>("is absent");
  // A string is checked where it lies; only another kind is made into its text.
  std::optional<std::string> made;
  if (value.kind != Kind::String) made = AnswerValueText(value);
  if (value.kind != Kind::String && !made) {
    const char* kind = value.kind == Kind::Null ? "null" : value.kind == Kind::Array ? "array" : "object";
    return std::string("is ") + kind + " where a value belongs";
  }
  const std::string_view text = made ? std::string_view(*made) : value.text;
  if (TextFits(text, rule)) return std::nullopt;
  return TextMisfit(text, rule);
}

std::optional<std::string> MemberProblem(const nlohmann::json& record, const MemberRule& rule) {
  if (!record.is_object()) return "is in no object";
  auto it = record.find(rule.key);
  return MemberProblem(it == record.end() ? engine::JsonScalar{} : engine::JsonScalar::Of(*it), rule);
}

bool MembersFit(const nlohmann::json& record, std::span<const MemberRule> rules, std::string_view where,
                std::string_view outcome) {
  if (!record.is_object()) {
    engine::Log::Warning(std::string(where) + " is " + record.type_name() + ", not an object; " +
                         std::string(outcome));
    return false;
  }
  for (const MemberRule& rule : rules) {
    if (std::optional<std::string> problem = MemberProblem(record, rule)) {
      WarnMisfit(where, rule.key, *problem, outcome);
      return false;
    }
  }
  return true;
}

namespace {

std::span<const std::string_view> NamesOf(std::span<const MemberRule> rules,
                                          std::span<std::string_view> names) {
  const std::size_t n = std::min(rules.size(), names.size());
  for (std::size_t i = 0; i < n; ++i) names[i] = rules[i].key;
  return names.first(n);
}

}  // namespace

RecordReader::RecordReader(std::span<const MemberRule> rules) : keys_(NamesOf(rules, names_)) {}

bool RecordReader::Read(const engine::AnswerValue& record, std::span<engine::JsonScalar> values,
                        std::string_view where, std::string_view outcome) const {
  if (!record.ReadMembers(keys_, values.first(std::min(values.size(), keys_.keys().size())))) {
    engine::Log::Warning(std::string(where) + " is " + record.TypeName() + ", not an object; " +
                         std::string(outcome));
    return false;
  }
  return true;
}

bool ReadMembers(const engine::AnswerValue& record, std::span<const MemberRule> rules,
                 std::span<engine::JsonScalar> values, std::string_view where, std::string_view outcome) {
  return RecordReader(rules).Read(record, values, where, outcome);
}

bool ValuesFit(std::span<const MemberRule> rules, std::span<const engine::JsonScalar> values,
               std::string_view where, std::string_view outcome) {
  for (std::size_t i = 0; i < rules.size() && i < values.size(); ++i) {
    // Nearly every value is a string that fits: told at once, with no problem made.
    if (values[i].kind == engine::JsonScalar::Kind::String && TextFits(values[i].text, rules[i])) continue;
    if (std::optional<std::string> problem = MemberProblem(values[i], rules[i])) {
      WarnMisfit(where, rules[i].key, *problem, outcome);
      return false;
    }
  }
  return true;
}

std::string ValueText(const engine::JsonScalar& value) {
  return AnswerValueText(value).value_or(std::string());
}
