#pragma once
// Reading the game's XML documents: parsing with a log line on damage, the depth-first walk in
// document order, and attributes read by position, with numbers checked as they are read.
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
  while (node) {
    if (node.type() == pugi::node_element) visit(node);
    if (pugi::xml_node child = node.first_child()) {
      node = child;
      continue;
    }
    while (node && node != root && !node.next_sibling()) node = node.parent();
    if (!node || node == root) break;
    node = node.next_sibling();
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
  std::optional<int> IntAt(int pos) const;
  /// The decimal text at `pos` as a 32-bit float (float.Parse's rules), or nothing: no line.
  std::optional<float> FloatAt(int pos) const;
  /// An integer text.
  void Read(int pos, int& out) const;
  /// A decimal text as a 32-bit float.
  void Read(int pos, float& out) const;
  /// True exactly when the text is "1".
  void Read(int pos, bool& out) const;
  /// A decimal text cut toward zero to a whole number.
  void ReadWhole(int pos, int& out) const;
  void ReadWhole(int pos, float& out) const;

 private:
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

}  // namespace xmldoc
