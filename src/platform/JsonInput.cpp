#include "platform/JsonInput.h"

#include <simdjson.h>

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

// Answers up to this size leave the parser's buffers in place for the next one.
constexpr std::size_t kKeptParserBytes = 2 * MiB;

// Whether the text may hold the number "-0", which reads as the integer 0 here but keeps its sign
// with the tree's own parser. A "-0" after a separator and before no further digit, fraction or
// exponent; inside a string it only costs the fast path.
bool MayHoldNegativeZero(std::string_view text) {
  for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 1)) {
    std::size_t b = at;
    while (b > 0 && (text[b - 1] == ' ' || text[b - 1] == '\t' || text[b - 1] == '\n' || text[b - 1] == '\r'))
      --b;
    const bool opens = b == 0 || text[b - 1] == ':' || text[b - 1] == ',' || text[b - 1] == '[';
    const char next = at + 2 < text.size() ? text[at + 2] : ' ';
    if (opens && !(next >= '0' && next <= '9') && next != '.' && next != 'e' && next != 'E') return true;
  }
  return false;
}

// Builds the tree of one element; false where the tree's own parser might read the text otherwise.
struct Builder {
  std::string_view text;
  int negativeZero = -1;  // unknown until a zero is met

  bool Build(simdjson::dom::element e, nlohmann::json& out) {
    using simdjson::dom::element_type;
    switch (e.type()) {
      case element_type::OBJECT: {
        simdjson::dom::object object;
        if (e.get(object) != simdjson::SUCCESS) return false;
        out = nlohmann::json::object();
        auto& members = *out.get_ptr<nlohmann::json::object_t*>();
        for (const simdjson::dom::key_value_pair field : object) {
          nlohmann::json v;
          if (!Build(field.value, v)) return false;
          members.insert_or_assign(std::string(field.key), std::move(v));  // a repeated name: the last wins
        }
        return true;
      }
      case element_type::ARRAY: {
        simdjson::dom::array array;
        if (e.get(array) != simdjson::SUCCESS) return false;
        out = nlohmann::json::array();
        auto& items = *out.get_ptr<nlohmann::json::array_t*>();
        for (const simdjson::dom::element item : array) {
          if (!Build(item, items.emplace_back())) return false;
        }
        return true;
      }
      case element_type::STRING: {
        std::string_view chars;
        if (e.get(chars) != simdjson::SUCCESS) return false;
        out = std::string(chars);
        return true;
      }
      case element_type::INT64: {
        // Its own parser keeps a number without a sign as unsigned.
        std::int64_t v = 0;
        if (e.get(v) != simdjson::SUCCESS) return false;
        if (v == 0) {
          if (negativeZero < 0) negativeZero = MayHoldNegativeZero(text) ? 1 : 0;
          if (negativeZero) return false;
        }
        if (v >= 0) {
          out = static_cast<std::uint64_t>(v);
        } else {
          out = v;
        }
        return true;
      }
      case element_type::UINT64: {
        std::uint64_t v = 0;
        if (e.get(v) != simdjson::SUCCESS) return false;
        out = v;
        return true;
      }
      case element_type::DOUBLE: {
        double v = 0;
        if (e.get(v) != simdjson::SUCCESS) return false;
        out = v;
        return true;
      }
      case element_type::BOOL: {
        bool v = false;
        if (e.get(v) != simdjson::SUCCESS) return false;
        out = v;
        return true;
      }
      case element_type::NULL_VALUE:
        out = nullptr;
        return true;
    }
    return false;
  }
};

}  // namespace

bool detail::ParseAnswerFast(std::string_view text, nlohmann::json& out) {
  // One parser per thread keeps its buffers from answer to answer.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element root;
  const bool parsed = parser.parse(text.data(), text.size(), true).get(root) == simdjson::SUCCESS;
  nlohmann::json built;
  const bool ok = parsed && Builder{text}.Build(root, built);
  // A rare large answer does not keep its buffers for the rest of the run.
  if (text.size() > kKeptParserBytes) parser = simdjson::dom::parser{};
  if (!ok) return false;
  out = std::move(built);
  return true;
}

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
