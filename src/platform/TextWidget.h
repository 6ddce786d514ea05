#pragma once
// What the driver and tests need of widgets that show or take text.
#include <string>

namespace engine {

/// A widget whose text can be read (labels, input fields).
class TextSource {
 public:
  virtual ~TextSource() = default;
  virtual std::string DisplayedText() const = 0;
};

/// A widget the user can type into.
class TextEntry {
 public:
  virtual ~TextEntry() = default;
  virtual void EnterText(const std::string& text) = 0;
};

}  // namespace engine
