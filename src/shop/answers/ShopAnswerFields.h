#pragma once
// Reading the shop answers' members into the shop's records.
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/OptString.h"

namespace shopanswer {

/// The member as text; absent when the answer lacks it.
engine::OptString Text(const nlohmann::json& object, std::string_view key);
/// The member as a server text key turned into the current language's text; an empty key reads as
/// empty (nothing to look up), a missing member as absent.
engine::OptString Translated(const nlohmann::json& object, std::string_view key);

}  // namespace shopanswer
