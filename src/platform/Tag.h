#pragma once
// An object's tag. Few texts are ever used as tags and every object has one: each text is kept
// once and an object holds a pointer to it, so a tag costs a word and nothing to destroy.
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class Tag {
 public:
  Tag() : text_(Default()) {}
  Tag(std::string_view text) : text_(Kept(text)) {}    // NOLINT: read and written like the text
  Tag(const std::string& text) : text_(Kept(text)) {}  // NOLINT
  Tag(const char* text) : text_(Kept(text)) {}         // NOLINT

  const std::string& str() const { return *text_; }
  // One for each kind of text, so that none needs a conversion: a literal would otherwise be
  // as near a Tag as a view.
  friend bool operator==(const Tag& a, const Tag& b) { return a.text_ == b.text_; }
  friend bool operator==(const Tag& a, std::string_view b) { return *a.text_ == b; }
  friend bool operator==(const Tag& a, const char* b) { return *a.text_ == b; }
  friend bool operator==(const Tag& a, const std::string& b) { return *a.text_ == b; }
  friend std::ostream& operator<<(std::ostream& os, const Tag& t);

 private:
  static const std::string* Default();
  static const std::string* Kept(std::string_view text);
  const std::string* text_;
};

}  // namespace engine
