#include "platform/JsonInput.h"

namespace engine {

std::size_t JsonInput::MaxBytes(JsonKind kind) {
  constexpr std::size_t KiB = 1024;
  constexpr std::size_t MiB = 1024 * KiB;
  switch (kind) {
    case JsonKind::Answer:
      return 8 * MiB;
    case JsonKind::StatusAnswer:
      return 64 * KiB;
    case JsonKind::ArchiveIndex:
      return 1 * MiB;
    case JsonKind::Manifest:
      return 1 * MiB;
    case JsonKind::Atlas:
      return 4 * MiB;
    case JsonKind::Preferences:
      return 4 * MiB;
    case JsonKind::Record:
      return 64 * KiB;
    case JsonKind::Descriptor:
      return 1 * MiB;
    case JsonKind::Table:
      return 16 * MiB;
  }
  return 0;
}

std::string JsonInput::Problem(std::string_view text, JsonKind kind) {
  const std::size_t max = MaxBytes(kind);
  if (text.size() > max) {
    return std::to_string(text.size()) + " bytes, more than the " + std::to_string(max) + " allowed";
  }
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {};
}

}  // namespace engine
