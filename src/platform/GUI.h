#pragma once
// The immediate-mode GUI as state: what components drew in their OnGUI calls this
// frame, for tests and dumps to read. Nothing is drawn headless.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace engine {

class GUI {
 public:
  struct Call {
    enum class Kind { Label, Button, Texture };
    Kind kind;
    Rect rect;
    std::string text;  ///< label or button text, or the texture name
    Color color;       ///< the GUI colour when drawn
    int depth = 0;     ///< the GUI depth when drawn
  };

  static Color color();
  static void SetColor(Color c);
  static int depth();
  static void SetDepth(int d);

  static void Label(Rect rect, std::string_view text);
  /// True once after ClickButton(text) was called for this text.
  static bool Button(Rect rect, std::string_view text);
  static void DrawTexture(Rect rect, std::string_view texture);

  /// The calls of the present (or just finished) frame; empty if it drew nothing.
  static std::vector<Call> calls();
  /// Makes the next Button with this text report a click (tests and the driver).
  static void ClickButton(std::string text);
  /// Forgets the colour, depth, calls and pending clicks.
  static void Reset();
};

}  // namespace engine
