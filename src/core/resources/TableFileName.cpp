/*
 * Refuses file names that could climb out of the resource root. Accept wraps the plain test of
 * StaysInRoot and adds the log line, so callers need only its result.
 */
#include "core/resources/TableFileName.h"

#include <string>

#include "platform/Files.h"
#include "platform/Log.h"

namespace TableFileName {

bool StaysInRoot(std::string_view name) {
  if (name.empty()) return true;
  if (name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes. After a trailing
    // separator, start equals the size and the last part is empty.
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool Accept(std::string_view name, std::string_view what) {
  if (StaysInRoot(name)) return true;
  engine::Log::Warning("refused " + std::string(what) + " \"" + engine::BoundedForLog(name) +
                       "\": it leaves the resource root");
  return false;
}

}  // namespace TableFileName
