#include "platform/AnswerDocument.h"

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/JsonInput.h"
#include "platform/Log.h"

namespace engine {

namespace {

// Answers up to this size leave the parser's buffers in place for the next one.
constexpr std::size_t kKeptParserBytes = std::size_t{2} << 20;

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

// The thread's parser, the padded copy of the text it reads, and the parsed documents no answer
// holds now: an answer's parse allocates nothing once the first few have been read.
struct Scratch {
  simdjson::dom::parser parser;
  std::vector<char> padded;
  std::vector<std::unique_ptr<simdjson::dom::document>> spare;
};

Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

constexpr std::size_t kSpareDocuments = 4;

void GiveBack(std::unique_ptr<simdjson::dom::document> doc) {
  Scratch& s = ThreadScratch();
  if (doc && doc->capacity() <= kKeptParserBytes && s.spare.size() < kSpareDocuments)
    s.spare.push_back(std::move(doc));
}

// Whether a parsed text is within an answer's depth and values, counted as JsonInput::Problem
// counts them on the text: of a valid text, those are its values and member names, each once,
// and the nesting of its arrays and objects. A text past either is left to Problem to name.
bool WithinBounds(const simdjson::dom::document& doc) {
  constexpr std::uint64_t kPayload = (std::uint64_t{1} << 56) - 1;
  const std::uint64_t* tape = doc.tape.get();
  // The first word is the root's, holding the length of the tape; the last is the root's too.
  const std::size_t last = static_cast<std::size_t>(tape[0] & kPayload) - 1;
  const std::size_t maxValues = JsonInput::MaxValues(JsonKind::Answer);
  std::size_t values = 0;
  int depth = 0;
  for (std::size_t i = 1; i < last; ++i) {
    switch (static_cast<char>(tape[i] >> 56)) {
      case '{':
      case '[':
        if (++depth > JsonInput::kMaxDepth) return false;
        ++values;
        break;
      case '}':
      case ']':
        --depth;
        break;
      case 'l':
      case 'u':
      case 'd':
        ++i;  // the number's own word follows
        ++values;
        break;
      default:
        ++values;
    }
  }
  return values <= maxValues;
}

// Fills `v`, as made (Absent), with the value `e` as found (for an array or an object only its
// kind).
inline void FillScalar(simdjson::dom::element e, JsonScalar& v) {
  using simdjson::dom::element_type;
  switch (e.type()) {
    case element_type::OBJECT:
      v.kind = JsonScalar::Kind::Object;
      break;
    case element_type::ARRAY:
      v.kind = JsonScalar::Kind::Array;
      break;
    case element_type::STRING:
      v.kind = e.get(v.text) == simdjson::SUCCESS ? JsonScalar::Kind::String : JsonScalar::Kind::Absent;
      break;
    case element_type::INT64:
      v.kind = e.get(v.i) == simdjson::SUCCESS ? JsonScalar::Kind::Signed : JsonScalar::Kind::Absent;
      break;
    case element_type::UINT64:
      v.kind = e.get(v.u) == simdjson::SUCCESS ? JsonScalar::Kind::Unsigned : JsonScalar::Kind::Absent;
      break;
    case element_type::DOUBLE:
      v.kind = e.get(v.d) == simdjson::SUCCESS ? JsonScalar::Kind::Float : JsonScalar::Kind::Absent;
      break;
    case element_type::BOOL:
      v.kind = e.get(v.b) == simdjson::SUCCESS ? JsonScalar::Kind::Boolean : JsonScalar::Kind::Absent;
      break;
    case element_type::NULL_VALUE:
      v.kind = JsonScalar::Kind::Null;
      break;
  }
}

JsonScalar ScalarOf(simdjson::dom::element e) {
  JsonScalar v;
  FillScalar(e, v);
  return v;
}

bool HasMember(simdjson::dom::element e, std::string_view name) {
  simdjson::dom::object object;
  if (e.get(object) == simdjson::SUCCESS) {
    std::vector<std::pair<std::string_view, simdjson::dom::element>> fields;
    for (const simdjson::dom::key_value_pair field : object) {
      if (field.key == name) return true;
      fields.emplace_back(field.key, field.value);
    }
    // A repeated name keeps only its last value, as the tree does: the earlier ones are not walked.
    std::unordered_set<std::string_view> later;
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
      if (later.insert(it->first).second && HasMember(it->second, name)) return true;
    }
    return false;
  }
  simdjson::dom::array array;
  if (e.get(array) == simdjson::SUCCESS) {
    for (const simdjson::dom::element item : array) {
      if (HasMember(item, name)) return true;
    }
  }
  return false;
}

bool HasMember(const nlohmann::json& value, std::string_view name) {
  if (value.is_object()) {
    if (value.contains(name)) return true;
    for (const auto& member : value) {
      if (HasMember(member, name)) return true;
    }
  } else if (value.is_array()) {
    for (const auto& item : value) {
      if (HasMember(item, name)) return true;
    }
  }
  return false;
}

}  // namespace

bool detail::ParseAnswerFast(std::string_view text, nlohmann::json& out) {
  Scratch& s = ThreadScratch();
  simdjson::dom::element root;
  const bool parsed = s.parser.parse(text.data(), text.size(), true).get(root) == simdjson::SUCCESS;
  nlohmann::json built;
  const bool ok = parsed && Builder{text}.Build(root, built);
  // A rare large answer does not keep its buffers for the rest of the run.
  if (text.size() > kKeptParserBytes) s.parser = simdjson::dom::parser{};
  if (!ok) return false;
  out = std::move(built);
  return true;
}

JsonScalar JsonScalar::Of(const nlohmann::json& value) {
  JsonScalar v;
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      v.kind = Kind::Object;
      break;
    case nlohmann::json::value_t::array:
      v.kind = Kind::Array;
      break;
    case nlohmann::json::value_t::string:
      v.kind = Kind::String;
      v.text = value.get_ref<const std::string&>();
      break;
    case nlohmann::json::value_t::number_integer:
      v.kind = Kind::Signed;
      v.i = value.get<std::int64_t>();
      break;
    case nlohmann::json::value_t::number_unsigned:
      v.kind = Kind::Unsigned;
      v.u = value.get<std::uint64_t>();
      break;
    case nlohmann::json::value_t::number_float:
      v.kind = Kind::Float;
      v.d = value.get<double>();
      break;
    case nlohmann::json::value_t::boolean:
      v.kind = Kind::Boolean;
      v.b = value.get<bool>();
      break;
    case nlohmann::json::value_t::null:
      v.kind = Kind::Null;
      break;
    default:
      break;
  }
  return v;
}

AnswerValue AnswerValue::Wrap(simdjson::dom::element e) {
  static_assert(sizeof e <= sizeof element_ && std::is_trivially_copyable_v<simdjson::dom::element>);
  AnswerValue v;
  std::memcpy(v.element_, &e, sizeof e);
  v.inPlace_ = true;
  return v;
}

namespace {

simdjson::dom::element ElementOf(const unsigned char* bytes) {
  simdjson::dom::element e;
  std::memcpy(&e, bytes, sizeof e);
  return e;
}

const char* KindName(JsonScalar::Kind kind) {
  switch (kind) {
    case JsonScalar::Kind::Absent:
      return "absent";
    case JsonScalar::Kind::Null:
      return "null";
    case JsonScalar::Kind::String:
      return "string";
    case JsonScalar::Kind::Signed:
    case JsonScalar::Kind::Unsigned:
    case JsonScalar::Kind::Float:
      return "number";
    case JsonScalar::Kind::Boolean:
      return "boolean";
    case JsonScalar::Kind::Array:
      return "array";
    case JsonScalar::Kind::Object:
      return "object";
  }
  return "absent";
}

// A parsed element is its place on its document's tape (the element holds nothing else): a
// record's members are read straight off the tape, a few loads each, rather than through the
// parser's accessors, which are not inlined.
simdjson::internal::tape_ref TapeOf(const unsigned char* bytes) {
  static_assert(sizeof(simdjson::internal::tape_ref) == sizeof(simdjson::dom::element));
  simdjson::internal::tape_ref t;
  std::memcpy(&t, bytes, sizeof t);
  return t;
}

constexpr std::uint64_t kTapePayload = (std::uint64_t{1} << 56) - 1;

// The string whose tape word is `word`: its length and characters lie in the string buffer.
inline std::string_view TapeString(const std::uint8_t* strings, std::uint64_t word) {
  const std::uint8_t* at = strings + (word & kTapePayload);
  std::uint32_t length = 0;
  std::memcpy(&length, at, sizeof length);
  return {reinterpret_cast<const char*>(at + sizeof length), length};
}

// The place on the tape after the value at `at`.
inline std::size_t TapeAfter(const std::uint64_t* tape, std::size_t at) {
  const std::uint64_t word = tape[at];
  switch (static_cast<char>(word >> 56)) {
    case '{':
    case '[':
      return static_cast<std::uint32_t>(word);  // the place after the matching bracket
    case 'l':
    case 'u':
    case 'd':
      return at + 2;  // the number's own word follows
    default:
      return at + 1;
  }
}

// Fills `v`, as made (Absent), with the value at `at` of the tape, as FillScalar does; the place
// after that value is returned.
inline std::size_t FillFromTape(const std::uint64_t* tape, const std::uint8_t* strings, std::size_t at,
                                JsonScalar& v) {
  const std::uint64_t word = tape[at];
  switch (static_cast<char>(word >> 56)) {
    case '"':
      v.kind = JsonScalar::Kind::String;
      v.text = TapeString(strings, word);
      return at + 1;
    case 'l':
      v.kind = JsonScalar::Kind::Signed;
      std::memcpy(&v.i, &tape[at + 1], sizeof v.i);
      return at + 2;
    case 'u':
      v.kind = JsonScalar::Kind::Unsigned;
      std::memcpy(&v.u, &tape[at + 1], sizeof v.u);
      return at + 2;
    case 'd':
      v.kind = JsonScalar::Kind::Float;
      std::memcpy(&v.d, &tape[at + 1], sizeof v.d);
      return at + 2;
    case 't':
    case 'f':
      v.kind = JsonScalar::Kind::Boolean;
      v.b = static_cast<char>(word >> 56) == 't';
      return at + 1;
    case 'n':
      v.kind = JsonScalar::Kind::Null;
      return at + 1;
    case '{':
      v.kind = JsonScalar::Kind::Object;
      return static_cast<std::uint32_t>(word);  // the place after the matching brace
    case '[':
      v.kind = JsonScalar::Kind::Array;
      return static_cast<std::uint32_t>(word);
    default:
      return at + 1;
  }
}

// The member `key` of `keys` from `from` on, as MemberKeys::Find finds it, for a walk of more keys than
// it chains (none of the client's records has so many).
std::size_t KeyIndex(std::span<const std::string_view> keys, std::string_view key, std::size_t from) {
  const std::size_t n = keys.size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = from + k < n ? from + k : from + k - n;
    if (keys[i] == key) return i;
  }
  return n;
}

}  // namespace

MemberKeys::MemberKeys(std::span<const std::string_view> keys) : keys_(keys) {
  head_.fill(kNone);
  if (keys.size() > kMostChained) return;  // found by a plain search instead
  for (std::size_t i = keys.size(); i-- > 0;) {
    words_[i] = WordsOf(keys[i].data(), keys[i].size());
    laid_[i] = LaidOf(keys[i]);
    const std::size_t bucket = Bucket(keys[i].size());
    next_[i] = head_[bucket];
    head_[bucket] = static_cast<std::uint8_t>(i);
  }
}

MemberKeys::Laid MemberKeys::LaidOf(std::string_view key) {
  Laid laid;
  if (key.size() < 4 || key.size() > 20) return laid;
  std::array<char, 24> bytes{};
  const auto length = static_cast<std::uint32_t>(key.size());
  std::memcpy(bytes.data(), &length, 4);
  std::memcpy(bytes.data() + 4, key.data(), key.size());
  laid.tailAt = static_cast<std::uint8_t>(key.size() - 4);  // the last eight bytes
  std::memcpy(&laid.head, bytes.data(), 8);
  std::memcpy(&laid.middle, bytes.data() + 8, 8);
  std::memcpy(&laid.tail, bytes.data() + laid.tailAt, 8);
  laid.loads = key.size() > 12 ? 3 : 2;
  return laid;
}

std::size_t MemberKeys::FindElsewhere(std::string_view key, std::size_t from) const {
  const std::size_t n = keys_.size();
  if (n > kMostChained) return KeyIndex(keys_, key, from);
  std::size_t first = n;
  for (std::uint8_t i = head_[Bucket(key.size())]; i != kNone; i = next_[i]) {
    if (!Is(i, key)) continue;
    if (i >= from) return i;
    if (first == n) first = i;
  }
  return first;
}

JsonScalar::Kind AnswerValue::kind() const { return Scalar().kind; }

JsonScalar AnswerValue::Scalar() const {
  if (inPlace_) return ScalarOf(ElementOf(element_));
  return tree_ ? JsonScalar::Of(*tree_) : JsonScalar{};
}

const char* AnswerValue::TypeName() const {
  if (!inPlace_ && tree_) return tree_->type_name();
  return KindName(kind());
}

std::size_t AnswerValue::size() const {
  if (inPlace_) {
    const simdjson::dom::element e = ElementOf(element_);
    simdjson::dom::array array;
    return e.get(array) == simdjson::SUCCESS ? array.size() : 0;
  }
  return tree_ && tree_->is_array() ? tree_->size() : 0;
}

bool AnswerValue::HasMembers() const {
  if (inPlace_) {
    simdjson::dom::object object;
    return ElementOf(element_).get(object) == simdjson::SUCCESS && object.begin() != object.end();
  }
  return tree_ && tree_->is_object() && !tree_->empty();
}

AnswerValue AnswerValue::Member(std::string_view key) const {
  if (inPlace_) {
    simdjson::dom::object object;
    if (ElementOf(element_).get(object) != simdjson::SUCCESS) return {};
    AnswerValue found;
    for (const simdjson::dom::key_value_pair field : object) {
      if (field.key == key) found = Wrap(field.value);  // a repeated name: the last wins
    }
    return found;
  }
  if (!tree_ || !tree_->is_object()) return {};
  const auto it = tree_->find(key);
  return it == tree_->end() ? AnswerValue() : AnswerValue(*it);
}

std::vector<AnswerValue> AnswerValue::Items(std::size_t limit) const {
  std::vector<AnswerValue> items;
  if (inPlace_) {
    simdjson::dom::array array;
    if (ElementOf(element_).get(array) != simdjson::SUCCESS) return items;
    items.reserve(std::min(limit, array.size()));
    for (const simdjson::dom::element item : array) {
      if (items.size() == limit) break;
      items.push_back(Wrap(item));
    }
    return items;
  }
  if (!tree_ || !tree_->is_array()) return items;
  items.reserve(std::min(limit, tree_->size()));
  for (const nlohmann::json& item : *tree_) {
    if (items.size() == limit) break;
    items.emplace_back(item);
  }
  return items;
}

bool AnswerValue::ReadMembers(std::span<const std::string_view> keys, std::span<JsonScalar> out) const {
  return ReadMembers(MemberKeys(keys), out);
}

// The members of the object whose brace is at `open` on the tape: each name's word, then its
// value's, up to the matching brace. What the walk reads of the names is held in locals, which the
// values it writes cannot change.
void AnswerValue::ReadTapeMembers(const simdjson::dom::document& doc, std::size_t open,
                                  const MemberKeys& keys, JsonScalar* out, std::size_t n) {
  const std::uint64_t* const tape = doc.tape.get();
  const std::uint8_t* const strings = doc.string_buf.get();
  const std::string_view* const names = keys.keys_.data();
  const MemberKeys::Laid* const laid = keys.laid_.data();
  const bool byLaid = keys.keys_.size() <= MemberKeys::kMostChained;
  const std::size_t close = static_cast<std::uint32_t>(tape[open]) - 1;
  auto load = [](const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
  };
  std::size_t next = 0;
  for (std::size_t at = open + 1; at < close;) {
    // The name's length and bytes, read where they lie against the next name's as laid out.
    const std::uint8_t* laidName = strings + (tape[at] & kTapePayload);
    std::size_t i = next;
    bool same = false;
    if (i < n) {
      const MemberKeys::Laid& e = laid[i];
      if (byLaid && e.loads) {
        same = load(laidName) == e.head && load(laidName + e.tailAt) == e.tail &&
               (e.loads == 2 || load(laidName + 8) == e.middle);
      } else {
        same = TapeString(strings, tape[at]) == names[i];
      }
    }
    if (!same) {
      i = keys.FindElsewhere(TapeString(strings, tape[at]), next);
      if (i >= n) {
        at = TapeAfter(tape, at + 1);
        continue;
      }
    }
    JsonScalar& v = out[i];
    if (v.kind != JsonScalar::Kind::Absent) v = {};  // a repeated name: the last wins
    at = FillFromTape(tape, strings, at + 1, v);
    next = i + 1 < n ? i + 1 : 0;
  }
}

bool AnswerValue::ReadMembers(const MemberKeys& keys, std::span<JsonScalar> out) const {
  for (JsonScalar& v : out) v = {};
  const std::size_t n = std::min(keys.keys().size(), out.size());
  if (inPlace_) {
    const simdjson::internal::tape_ref place = TapeOf(element_);
    if (static_cast<char>(place.doc->tape[place.json_index] >> 56) != '{') return false;
    ReadTapeMembers(*place.doc, place.json_index, keys, out.data(), n);
    return true;
  }
  if (!tree_ || !tree_->is_object()) return false;
  std::size_t next = 0;
  for (auto it = tree_->begin(); it != tree_->end(); ++it) {
    const std::size_t i = keys.Find(it.key(), next);
    if (i >= n) continue;
    out[i] = JsonScalar::Of(it.value());
    next = i + 1 < n ? i + 1 : 0;
  }
  return true;
}

struct AnswerDocument::Parsed {
  std::string_view text;
  std::unique_ptr<simdjson::dom::document> doc;
  simdjson::dom::element root;
  ~Parsed() { GiveBack(std::move(doc)); }
};

std::optional<AnswerDocument> AnswerDocument::Parse(std::string_view text, std::string& error) {
  // The size is checked before anything is parsed; depth and values on the parse's tape, a few
  // words a value, instead of a walk of every byte of the text.
  if (text.size() > JsonInput::MaxBytes(JsonKind::Answer)) {
    error = JsonInput::Problem(text, JsonKind::Answer);
    return std::nullopt;
  }
  error.clear();
  // A text the parse in place does not read exactly as the tree's own parser would (invalid
  // JSON, a number beyond 64 bits, a "-0" that keeps its sign there) is left to that parser.
  if (!MayHoldNegativeZero(text)) {
    Scratch& s = ThreadScratch();
    auto parsed = std::make_unique<Parsed>();
    parsed->text = text;
    if (!s.spare.empty()) {
      parsed->doc = std::move(s.spare.back());
      s.spare.pop_back();
    } else {
      parsed->doc = std::make_unique<simdjson::dom::document>();
    }
    if (s.padded.size() < text.size() + simdjson::SIMDJSON_PADDING)
      s.padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::memcpy(s.padded.data(), text.data(), text.size());
    std::memset(s.padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    const bool ok =
        s.parser.parse_into_document(*parsed->doc, s.padded.data(), text.size(), false).get(parsed->root) ==
        simdjson::SUCCESS;
    if (text.size() > kKeptParserBytes) {
      s.parser = simdjson::dom::parser{};
      s.padded = {};
    }
    if (ok && !WithinBounds(*parsed->doc)) {
      error = JsonInput::Problem(text, JsonKind::Answer);
      if (!error.empty()) return std::nullopt;
    }
    if (ok) {
      AnswerDocument answer;
      answer.parsed_ = std::move(parsed);
      return answer;
    }
  }
  std::optional<nlohmann::json> tree = JsonInput::Parse(text, JsonKind::Answer, error);
  if (!tree) return std::nullopt;
  return AnswerDocument(std::move(*tree));
}

AnswerDocument::AnswerDocument(nlohmann::json tree) : tree_(std::move(tree)) {}
AnswerDocument::AnswerDocument(AnswerDocument&&) noexcept = default;
AnswerDocument& AnswerDocument::operator=(AnswerDocument&&) noexcept = default;
AnswerDocument::~AnswerDocument() = default;

bool AnswerDocument::IsObject() const {
  if (parsed_) return parsed_->root.type() == simdjson::dom::element_type::OBJECT;
  return tree_ && tree_->is_object();
}

JsonScalar AnswerDocument::Member(std::string_view key) const {
  if (parsed_) {
    simdjson::dom::object object;
    if (parsed_->root.get(object) != simdjson::SUCCESS) return {};
    JsonScalar found;
    for (const simdjson::dom::key_value_pair field : object) {
      if (field.key == key) found = ScalarOf(field.value);  // a repeated name: the last wins
    }
    return found;
  }
  if (!tree_ || !tree_->is_object()) return {};
  const auto it = tree_->find(key);
  return it == tree_->end() ? JsonScalar{} : JsonScalar::Of(*it);
}

AnswerValue AnswerDocument::Root() const {
  if (parsed_) return AnswerValue::Wrap(parsed_->root);
  return tree_ ? AnswerValue(*tree_) : AnswerValue();
}

bool AnswerDocument::HasMemberNamed(std::string_view name) const {
  if (parsed_) return HasMember(parsed_->root, name);
  return tree_ && HasMember(*tree_, name);
}

const nlohmann::json& AnswerDocument::Tree() const {
  if (tree_) return *tree_;
  nlohmann::json built;
  if (!parsed_ || !Builder{parsed_->text, 0}.Build(parsed_->root, built)) {
    // Not met: every text read in place builds its tree.
    Log::Error("an answer read in place gave no tree; it reads as empty");
    built = nlohmann::json::object();
  }
  tree_ = std::move(built);
  return *tree_;
}

}  // namespace engine
