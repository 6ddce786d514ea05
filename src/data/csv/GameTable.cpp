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
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

engine::OptString WithLineBreaks(const engine::OptString& text) {
  if (!text) return std::nullopt;
  return WithLineBreaks(std::string_view(*text));
}

}  // namespace gametable
