#pragma once
// The culture-neutral (root) collation of UTF-8 texts. The collation library and its tables are
// megabytes mapped into the process and only an item list with ties needs them, so they are
// loaded on the first comparison rather than at start-up.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class RootCollation {
 public:
  /// -1, 0 or 1; nullopt when the collation cannot be had (`Problem` says why) or a text is
  /// not UTF-8 the library accepts.
  static std::optional<int> Compare(std::string_view a, std::string_view b);
  /// Why the collation could not be loaded, "" when it was (loads it if not tried yet).
  static const std::string& Problem();
};

}  // namespace engine
