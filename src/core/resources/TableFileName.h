#pragma once
// Model file names read from the game tables name files below a resource folder or inside an
// archive. A name that could leave that root is refused before any lookup.
#include <string_view>

namespace TableFileName {

/// Whether `name` stays below the root: not absolute ("/x", "\x", "C:x") and without a ".."
/// part. The empty name stays below it (it names nothing and simply fails to load).
bool StaysInRoot(std::string_view name);
/// StaysInRoot, with one warning naming `what` and the name when it does not hold.
bool Accept(std::string_view name, std::string_view what);

}  // namespace TableFileName
