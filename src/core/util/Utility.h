#pragma once
// Small static helpers: the running platform's code, toolkit slider and toggle values, the
// application's version text and in-place text replacement.
#include <optional>
#include <string>
#include <string_view>

#include "core/state/GlobalEnums.h"
#include "platform/Device.h"

namespace engine {
class GameObject;
}

class Utility {
 public:
  /// The code of the running platform (see the overload).
  static eRUNPLATFORM GetPlatform();
  /// macOS player: MacEditor; Windows player: WindowEditor; iPhone: iOS; Android: Android; a
  /// Windows Store app: WSAStore on x86 or x64, WSAPhone on ARM; any other (Linux too): None.
  static eRUNPLATFORM GetPlatform(engine::RuntimePlatform platform);

  /// The value (0 to 1) of the slider or progress bar on `slider`; 0 without one.
  static float GetSliderValue(const engine::GameObject* slider);
  static void SetSliderValue(engine::GameObject* slider, float value);
  /// Whether the toggle on `toggle` is on; false without one.
  static bool GetToggleValue(const engine::GameObject* toggle);
  static void SetToggleValue(engine::GameObject* toggle, bool value);

  /// The application's version text; with `trimDataSplitInfo` every "_full" and "_split" is
  /// removed, then with `trimDots` every ".".
  static std::string GetVersionWithTrim(bool trimDataSplitInfo, bool trimDots);

  /// Replaces every occurrence of `from` in `str` by `to`; an empty `from` changes nothing.
  static void ReplaceString(std::string& str, std::string_view from, std::string_view to);
  static void ReplaceString(std::string& str, char from, char to);
};
