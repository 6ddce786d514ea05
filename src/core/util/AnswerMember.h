#pragma once
// The one reader of members of the game server's answers. The server may send any value as a
// JSON string or as a number or flag; handlers compare texts, so every value is read as the
// text the client would have been sent: a string as it is, an integer as its digits, a fraction
// in its shortest round-trip form ("2.5", "1E+20"), a flag as "True" or "False". Null, an
// array or an object where a text is expected read as absent.
#include <nlohmann/json.hpp>
#include <optional>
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
