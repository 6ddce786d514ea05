#pragma once
// Shows a confirmation popup with a numbered text in its label.
#include <string_view>

class ConfirmPopup {
 public:
  /// Writes localised text `textKey` into the label at `labelPath` of the popup `popup` and shows
  /// its "Camera". Logged and skipped when the popup is not in the scene.
  static void Show(std::string_view popup, std::string_view labelPath, const char* textKey);
};
