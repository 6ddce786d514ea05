#pragma once
// Reading the game's XML documents: parsing with a log line on damage, the depth-first walk in
// document order, and attributes read by position, with numbers checked as they are read.
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OptString.h"
#include "platform/OptText.h"

namespace xmldoc {

/// The tree of `text`, whitespace-only text dropped. An empty text gives null without a line (its
/// loader has already said the document is missing); a text that is not well-formed gives null and
/// one error line naming `docName`.
std::unique_ptr<pugi::xml_document> Parse(std::string_view text, std::string_view docName);

/// A tree parsed in place over its own text, so the text is not copied: its names and values
/// point into `text`, and the two live and die together.
struct OwnedDocument {
  std::string text;
  pugi::xml_document tree;
  pugi::xml_node document_element() const { return tree.document_element(); }
};

/// As Parse, over a text the caller gives up; the same options, so the same tree.
std::unique_ptr<OwnedDocument> ParseOwned(std::string text, std::string_view docName);

/// Calls `visit` for every element under `root` (root included), parent before children, children
/// in document order. Iterative: a deeply nested document cannot exhaust the stack.
template <class Visit>
void ForEachElement(pugi::xml_node root, Visit visit) {
  if (!root) return;
  pugi::xml_node node = root;
  for (;;) {
    if (node.type() == pugi::node_element) visit(node);
    pugi::xml_node next = node.first_child();
    // Without children: the next sibling of the node or of its nearest ancestor below root.
    while (!next) {
      if (node == root) return;
      next = node.next_sibling();
      if (!next) node = node.parent();
    }
    node = next;
  }
}

/// The attributes of one element, read by position (names are not looked at). A read past the
/// last attribute leaves its field as it was; a number that does not parse leaves it too and
/// writes one warning.
class Attributes {
 public:
  /// Writes one warning when the element has fewer than `wanted` attributes.
  Attributes(pugi::xml_node element, std::string_view docName, int wanted);

  int size() const { return count_; }
  /// The text at `pos`, absent past the last attribute.
  engine::OptString Text(int pos) const;
  /// The same as a view into the document ("" past the last attribute).
  std::string_view View(int pos) const;
  void Read(int pos, engine::OptString& out) const {
    if (pos >= 0 && pos < size()) out.emplace(ValueAt(pos));
  }
  /// The text at `pos` as a view into the document, which must outlive it.
  void Read(int pos, engine::OptText& out) const {
    if (pos >= 0 && pos < size()) out = engine::OptText(ValueAt(pos));
  }
  /// The same with each "\\n" made a line break, rewritten where it stands (it only shrinks):
  /// for a document parsed in place over a text its reader owns.
  void ReadWithLineBreaks(int pos, engine::OptText& out) const;
  /// The integer text at `pos` (int.Parse's rules), or nothing: no line either way.
  std::optional<int> IntAt(int pos) const {
    if (pos < 0 || pos >= size()) return std::nullopt;
    if (int v = 0; PlainInt(ValueAt(pos), v)) return v;
    return AnyInt(pos);
  }
  /// The decimal text at `pos` as a 32-bit float (float.Parse's rules), or nothing: no line.
  std::optional<float> FloatAt(int pos) const;
  /// An integer text.
  [[gnu::always_inline]] void Read(int pos, int& out) const {
    if (pos < 0 || pos >= size()) return;
    if (!PlainInt(ValueAt(pos), out)) ReadInt(pos, out);
  }
  /// A decimal text as a 32-bit float.
  [[gnu::always_inline]] void Read(int pos, float& out) const {
    if (pos < 0 || pos >= size()) return;
    if (!PlainFloat(ValueAt(pos), out)) ReadFloat(pos, out);
  }
  /// True exactly when the text is "1".
  void Read(int pos, bool& out) const;
  /// A decimal text cut toward zero to a whole number.
  void ReadWhole(int pos, int& out) const;
  void ReadWhole(int pos, float& out) const;

 private:
  // The documents' usual forms, read inline; any other text goes the general way.
  static bool PlainInt(const char* text, int& out);
  static bool PlainFloat(const char* text, float& out);
  std::optional<int> AnyInt(int pos) const;
  void ReadInt(int pos, int& out) const;
  void ReadFloat(int pos, float& out) const;
  std::optional<int> WholeAt(int pos) const;
  void NotANumber(int pos) const;
  /// The value at `pos` (0 <= pos < size()).
  const char* ValueAt(int pos) const { return pos < kKept ? values_[pos] : ValueAfterKept(pos); }
  const char* ValueAfterKept(int pos) const;
  // The values are taken in the one walk that counts them; past the kept ones, a read walks on.
  static constexpr int kKept = 48;
  pugi::xml_node element_;
  std::string_view doc_;
  int count_ = 0;
  const char* values_[kKept];
  pugi::xml_attribute rest_;  // the first attribute not kept
};

// An integer of at most nine digits after a minus or none, read where it ends (no length is taken
// first): below 2^31 whatever the digits, so it is what int.Parse reads. False for any other text.
[[gnu::always_inline]] inline bool Attributes::PlainInt(const char* text, int& out) {
  constexpr long kMostDigits = 9;
  const bool negative = *text == '-';
  const char* const digits = text + (negative ? 1 : 0);
  const char* p = digits;
  unsigned v = 0;  // may wrap on a long text, which is then refused
  for (; static_cast<unsigned char>(*p - '0') <= 9; ++p) v = v * 10 + static_cast<unsigned>(*p - '0');
  if (*p != '\0' || p == digits || p - digits > kMostDigits) return false;
  out = negative ? -static_cast<int>(v) : static_cast<int>(v);
  return true;
}

// A decimal of at most 15 digits, a minus or none, digits, maybe a point and more digits, read
// where it ends. The digits make a whole number below 2^53 and the power of ten to divide it by is
// exact, so the one division rounds correctly, to the double float.Parse's full rules come to;
// a zero is +0 as there. False for any other text (white space, '+', an exponent, ".5", "5.").
[[gnu::always_inline]] inline bool Attributes::PlainFloat(const char* text, float& out) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr long kMostDigits = 15;
  const bool negative = *text == '-';
  const char* const digits = text + (negative ? 1 : 0);
  const char* p = digits;
  std::uint64_t whole = 0;  // may wrap on a long text, which is then refused
  for (; static_cast<unsigned char>(*p - '0') <= 9; ++p) whole = whole * 10 + static_cast<unsigned>(*p - '0');
  long count = p - digits;
  long fraction = 0;
  if (*p == '.' && count > 0) {
    const char* const first = ++p;
    for (; static_cast<unsigned char>(*p - '0') <= 9; ++p)
      whole = whole * 10 + static_cast<unsigned>(*p - '0');
    fraction = p - first;
    if (fraction == 0) return false;
    count += fraction;
  }
  if (*p != '\0' || count == 0 || count > kMostDigits) return false;
  const double v = static_cast<double>(whole) / kPow10[fraction];
  out = v == 0 ? 0.0f : static_cast<float>(negative ? -v : v);
  return true;
}

}  // namespace xmldoc
