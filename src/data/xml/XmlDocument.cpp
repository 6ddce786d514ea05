#include "data/xml/XmlDocument.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::Log;

namespace xmldoc {

namespace {

// The one place that says why a parse gave nothing.
bool Usable(const pugi::xml_document& doc, const pugi::xml_parse_result& result, std::string_view docName) {
  if (!result) {
    Log::Error("XmlDatabase: " + std::string(docName) + " is not well-formed (" + result.description() +
               " at byte " + std::to_string(result.offset) + "); nothing is read from it");
    return false;
  }
  if (!doc.document_element()) {
    Log::Error("XmlDatabase: " + std::string(docName) + " has no root element; nothing is read from it");
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<pugi::xml_document> Parse(std::string_view text, std::string_view docName) {
  if (text.empty()) return nullptr;
  auto doc = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result =
      doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  return Usable(*doc, result, docName) ? std::move(doc) : nullptr;
}

std::unique_ptr<OwnedDocument> ParseOwned(std::string text, std::string_view docName) {
  if (text.empty()) return nullptr;
  auto doc = std::make_unique<OwnedDocument>();
  doc->text = std::move(text);
  // With the string's own terminator the parser sees what it sees in its copy (the text and one
  // NUL), so the tree and the offsets of errors are the same.
  const pugi::xml_parse_result result = doc->tree.load_buffer_inplace(
      doc->text.data(), doc->text.size() + 1, pugi::parse_default, pugi::encoding_utf8);
  return Usable(doc->tree, result, docName) ? std::move(doc) : nullptr;
}

Attributes::Attributes(pugi::xml_node element, std::string_view docName, int wanted)
    : element_(element), doc_(docName) {
  // Counted in a local: the stores into values_ would otherwise reload the member every time.
  int count = 0;
  pugi::xml_attribute a = element.first_attribute();
  for (; count < kKept && !a.empty(); a = a.next_attribute(), ++count) values_[count] = a.value();
  rest_ = a;
  for (; !a.empty(); a = a.next_attribute()) ++count;
  count_ = count;
  if (size() < wanted) {
    Log::Warning("XmlDatabase: " + std::string(doc_) + " element " + element.name() + " has " +
                 std::to_string(size()) + " of its " + std::to_string(wanted) +
                 " attributes; the missing ones keep their defaults");
  }
}

const char* Attributes::ValueAfterKept(int pos) const {
  pugi::xml_attribute a = rest_;
  for (int at = kKept; at < pos; ++at) a = a.next_attribute();
  return a.value();
}

engine::OptString Attributes::Text(int pos) const {
  if (pos < 0 || pos >= size()) return std::nullopt;
  return std::string(ValueAt(pos));
}

void Attributes::ReadWithLineBreaks(int pos, engine::OptText& out) const {
  if (pos < 0 || pos >= size()) return;
  char* text = const_cast<char*>(ValueAt(pos));
  out = engine::OptText(text);
  // The characters are the document's own (parsed in place), so they may be rewritten. From each
  // backslash on, the text moves left by the escapes made so far; most texts have none.
  char* from = std::strchr(text, '\\');
  char* to = from;
  while (from) {
    if (from[1] == 'n') {
      *to++ = '\n';
      from += 2;
    } else {
      *to++ = *from++;  // a lone backslash stays
    }
    char* next = std::strchr(from, '\\');
    const std::size_t run = next ? static_cast<std::size_t>(next - from) : std::strlen(from) + 1;
    if (to != from) std::memmove(to, from, run);
    to += run;
    from = next;
  }
}

std::string_view Attributes::View(int pos) const { return pos < 0 || pos >= size() ? "" : ValueAt(pos); }

std::optional<int> Attributes::AnyInt(int pos) const {
  // Nearly every integer of the documents is plain ("1024", "-3"): from_chars takes exactly those
  // whole and reads them as int.Parse does. Any other form goes through int.Parse's full rules.
  const std::string_view text = ValueAt(pos);
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc() && end == text.data() + text.size()) return v;
  return engine::TryParseInt32(text);
}

void Attributes::ReadInt(int pos, int& out) const {
  if (const auto v = IntAt(pos)) {
    out = *v;
  } else {
    NotANumber(pos);
  }
}

namespace {

// float.Parse of a plain decimal ("0.25", "-3", "1e-5"), the documents' usual form: from_chars
// reads it whole as the full rules do (both round the same decimal correctly), a zero is +0 as
// there, and a value that would round to infinity as a float is left to the full rules to refuse.
// Any other form (white space, '+', groups, "NaN", "Infinity") goes through them.
std::optional<float> FloatOf(std::string_view text) {
  const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() > digits && ((text[digits] >= '0' && text[digits] <= '9') || text[digits] == '.')) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && end == text.data() + text.size()) {
      const float f = static_cast<float>(v);
      if (!std::isinf(f)) return v == 0 ? 0.0f : f;
    }
  }
  return engine::TryParseFloat(text);
}

}  // namespace

std::optional<float> Attributes::FloatAt(int pos) const {
  if (pos < 0 || pos >= size()) return std::nullopt;
  if (float v = 0; PlainFloat(ValueAt(pos), v)) return v;
  return FloatOf(ValueAt(pos));
}

void Attributes::ReadFloat(int pos, float& out) const {
  if (const auto v = FloatAt(pos)) {
    out = *v;
  } else {
    NotANumber(pos);
  }
}

void Attributes::Read(int pos, bool& out) const {
  if (pos >= 0 && pos < size()) out = std::string_view(ValueAt(pos)) == "1";
}

std::optional<int> Attributes::WholeAt(int pos) const {
  if (pos < 0 || pos >= size()) return std::nullopt;
  const auto v = engine::TryParseDouble(ValueAt(pos));
  // A whole number that does not fit an int is as unusable as no number.
  if (!v || !std::isfinite(*v) || std::trunc(*v) < std::numeric_limits<int>::min() ||
      std::trunc(*v) > std::numeric_limits<int>::max()) {
    NotANumber(pos);
    return std::nullopt;
  }
  return static_cast<int>(std::trunc(*v));
}

void Attributes::ReadWhole(int pos, int& out) const {
  if (const auto v = WholeAt(pos)) out = *v;
}

void Attributes::ReadWhole(int pos, float& out) const {
  if (const auto v = WholeAt(pos)) out = static_cast<float>(*v);
}

void Attributes::NotANumber(int pos) const {
  Log::Warning("XmlDatabase: " + std::string(doc_) + " element " + element_.name() + " attribute " +
               std::to_string(pos) + " \"" + engine::PrintableForLog(ValueAt(pos)) +
               "\" is not a number; the field keeps its value");
}

}  // namespace xmldoc
