/*
 * Rewrites a label's whole amount with commas between groups of three digits, once per request.
 * RegroupLabel acts when g_ReflashMoney is set, passes the text to Regroup, which parses it with
 * ParseInt32, and then clears the flag, even when the text was no amount.
 */
#include "core/MoneyComma.h"

#include <cstdint>
#include <limits>

#include "core/SharedObject2.h"
#include "platform/Log.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A whole number as a label may hold it: blanks around, an optional sign, digits.
std::optional<int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // The bound is one above the int32 maximum so that 2147483648 survives for a minus sign.
    // Stopping here also keeps a long run of digits from overflowing value.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

}  // namespace

std::optional<std::string> MoneyComma::Regroup(std::string_view text) {
  const auto amount = ParseInt32(text);
  if (!amount) return std::nullopt;
  // Widened so that -2147483648 can be negated.
  const int64_t value = *amount;
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Pads to two digits: 5 gives "05" and 0 gives "00".
  if (digits.size() < 2) digits.insert(0, 1, '0');
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For 1234567, six digits remain at i = 1 and three at i = 4, which gives 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

bool MoneyComma::RegroupLabel(std::string& labelText) {
  SharedObject2* so = SharedObject2::GetInstance();
  if (!so->g_ReflashMoney) return false;
  m_Money = labelText;
  if (auto grouped = Regroup(m_Money)) {
    labelText = *grouped;
  } else {
    engine::Log::Warning("MoneyComma: \"" + m_Money + "\" is not a whole amount; left as it is");
  }
  so->g_ReflashMoney = false;
  return true;
}
