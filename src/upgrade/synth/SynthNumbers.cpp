/*
 * Reads whole-number text strictly into 64 bits and writes amounts with grouped digits. The text
 * form of Money tries the strict parse first, and text it refuses goes to the shared formatter.
 */
#include "upgrade/synth/SynthNumbers.h"

#include <charconv>

#include "core/globalfunc/GlobalFunc.h"
#include "platform/NetNumber.h"

namespace synthnumbers {

std::optional<std::int64_t> Whole(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    // from_chars takes a minus but no plus, so the plus is dropped first; "+5" gives 5, while
    // "+-5" is refused instead of reading as -5.
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses a partial read: "12a" parses as 12 but stops at the "a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Money(std::int64_t amount) { return engine::FormatNumber(amount, "#,0"); }

std::string Money(const std::string& text) {
  const std::optional<std::int64_t> amount = Whole(text);
  return amount ? Money(*amount) : GlobalFunc::LetMoneyTYPE(text);
}

}  // namespace synthnumbers
