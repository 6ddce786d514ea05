#pragma once
// Reading a kit block of an answer whole before anything of it is kept: a missing member
// throws, so a malformed answer leaves the holders as they were.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace kitblock {

/// The object member `key` of `answer`; throws std::runtime_error naming `what` when it is
/// absent or not an object.
const nlohmann::json& Object(const nlohmann::json& answer, std::string_view key, std::string_view what);
/// The member's text (a string as it is, another value in its JSON form); throws
/// std::runtime_error naming `what` when it is absent or null.
std::string Text(const nlohmann::json& block, std::string_view key, std::string_view what);

}  // namespace kitblock
