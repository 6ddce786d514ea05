#pragma once
// How the synthesis screen reads whole numbers and writes money: gold and costs as 64-bit
// amounts, since a player's gold may pass what 32 bits hold.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace synthnumbers {

/// The text as a whole number: an optional sign and decimal digits, nothing else; nullopt
/// for anything else or a value beyond 64 bits.
std::optional<std::int64_t> Whole(std::string_view text);
/// The amount with a comma every three digits.
std::string Money(std::int64_t amount);
/// A whole-number text as Money; any other text as the shared money format writes it.
std::string Money(const std::string& text);

}  // namespace synthnumbers
