#include "core/resources/ResourcePathConvertItem.h"

#include <cstddef>

namespace {

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Index of the first `value` in `text` plus `offset`; -1 when it does not occur.
long IndexOf(const std::string& text, char value, long offset) {
  const size_t at = text.find(value);
  return at == std::string::npos ? -1 : static_cast<long>(at) + offset;
}

}  // namespace

std::string ResourcePathConvertItem::Convert(const std::string& str) const {
  // Every test reads the incoming name; only the result is built in the buffer.
  std::string buffer = str;
  if (Has(str, "_M")) {
    buffer.insert(0, "Male/");
  } else if (Has(str, "_F")) {
    buffer.insert(0, "Female/");
  }
  const char* category = nullptr;
  if (Has(str, "H_")) {
    category = "01_hat/";
  } else if (Has(str, "U_")) {
    category = "03_top/";
  } else if (Has(str, "P_")) {
    category = "04_pants/";
  }
  if (!category) return buffer;
  // Without a gender folder or any "/" there is nothing to insert after: the category
  // folder then leads the path.
  const long at = IndexOf(buffer, '/', 1);
  buffer.insert(at < 0 ? 0 : static_cast<size_t>(at), category);
  return buffer;
}
