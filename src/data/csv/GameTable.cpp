/*
 * Fetches and parses a named document for the table loaders, and turns backslash-n marks in cell
 * text into real line feeds.
 */
#include "data/csv/GameTable.h"

#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"

namespace gametable {

CSVReader& Read(CSVReader& reader, const std::string& name) {
  const engine::TextAsset doc =
      GLOBAL::GetBundleDocumentsData(name, SharedObject2::GetInstance()->ResourceScheme());
  return reader.parse(doc.text, false);
}

std::string WithLineBreaks(std::string_view text) {
  std::string out;
  // Each mark shrinks from two characters to one, so the result never outgrows this reservation.
  out.reserve(text.size());
  // Whole runs up to each "\\n".
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find("\\n", from);
    if (at == std::string_view::npos) {
      out.append(text.substr(from));
      return out;
    }
    out.append(text.substr(from, at - from));
    out += '\n';
    // Steps over both characters of the mark: in a\nb it is found at 1 and the search goes on at
    // 3.
    from = at + 2;
  }
}

engine::OptString WithLineBreaks(const engine::OptString& text) {
  if (!text) return std::nullopt;
  // The explicit view selects the overload above; a plain string could also convert to OptString.
  return WithLineBreaks(std::string_view(*text));
}

}  // namespace gametable
