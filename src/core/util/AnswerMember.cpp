#include "core/util/AnswerMember.h"

#include <algorithm>
#include <array>
#include <charconv>

std::optional<std::string> AnswerValueText(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return value.get_ref<const std::string&>();
    case nlohmann::json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float: {
      std::array<char, 32> buffer{};
      const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.get<double>());
      if (ec != std::errc()) return value.dump();
      std::string text(buffer.data(), end);
      std::replace(text.begin(), text.end(), 'e', 'E');
      return text;
    }
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "True" : "False";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> AnswerMember(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  return AnswerValueText(*it);
}

std::string AnswerText(const nlohmann::json& object, std::string_view key) {
  return AnswerMember(object, key).value_or(std::string());
}
