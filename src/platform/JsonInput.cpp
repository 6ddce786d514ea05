#include "platform/JsonInput.h"

#include <utility>

namespace engine {

namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;

// Each kind's largest text: well above what the server or the packer writes, far below what
// would make a parse costly.
constexpr std::pair<JsonKind, std::size_t> kMaxBytes[] = {
    {JsonKind::Answer, 8 * MiB},   {JsonKind::StatusAnswer, 64 * KiB}, {JsonKind::ArchiveIndex, 1 * MiB},
    {JsonKind::Manifest, 1 * MiB}, {JsonKind::Atlas, 4 * MiB},         {JsonKind::Preferences, 4 * MiB},
    {JsonKind::Record, 64 * KiB},  {JsonKind::Descriptor, 1 * MiB},    {JsonKind::Table, 16 * MiB},
};

}  // namespace

std::size_t JsonInput::MaxBytes(JsonKind kind) {
  for (const auto& [k, max] : kMaxBytes) {
    if (k == kind) return max;
  }
  return 0;
}

std::size_t JsonInput::MaxValues(JsonKind kind) { return MaxBytes(kind) / kBytesPerValue; }

std::string JsonInput::Problem(std::string_view text, JsonKind kind) {
  const std::size_t max = MaxBytes(kind);
  if (text.size() > max) {
    return std::to_string(text.size()) + " bytes, more than the " + std::to_string(max) + " allowed";
  }
  // Values are counted by what starts them: the first, a comma, a colon (the member name before
  // it counts too), and the opening of a container that is not empty.
  const std::size_t maxValues = MaxValues(kind);
  std::size_t values = 1;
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
      std::size_t next = i + 1;
      while (next < text.size() &&
             (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r'))
        ++next;
      const bool empty = next < text.size() && (text[next] == ']' || text[next] == '}');
      if (!empty && ++values > maxValues) break;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    } else if ((c == ',' || c == ':') && ++values > maxValues) {
      break;
    }
  }
  if (values > maxValues) return "more than the " + std::to_string(maxValues) + " values allowed";
  return {};
}

}  // namespace engine
