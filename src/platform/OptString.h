#pragma once
// Text that may be absent, kept apart from the empty text. The one type used for
// every such field and JSON value across the client.
#include <optional>
#include <string>

namespace engine {

using OptString = std::optional<std::string>;

/// The text, or "" when absent (for display and concatenation).
inline const std::string& TextOrEmpty(const OptString& s) {
  static const std::string empty;
  return s ? *s : empty;
}

}  // namespace engine
