#include "core/util/AnswerMember.h"

#include <algorithm>
#include <array>
#include <charconv>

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
