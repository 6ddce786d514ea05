#pragma once
// The tutorial text box's next button: performs the step of the text last shown (the step
// table, one row per text id), then sets the fishing scene's mask by the box.
#include <string>
#include <string_view>

#include "core/ui/ButtonManager.h"

class ClickTutorialNext : public ButtonManager {
 public:
  static constexpr const char* kObjectPath = "Tutorial_TextBox/Camera/Anchor/TutorialTip/Button_next";

  void OnClick() override;

  /// True for the text ids the step table lists.
  static bool IsListed(std::string_view textIndex);
  /// Writes tutorial text `textIndex` into the box's label and makes it the text last shown; the
  /// box keeps its visibility.
  static void ShowText(const std::string& textIndex);
  /// Runs the step of `textIndex`; an unlisted id changes nothing.
  static void RunStep(std::string_view textIndex);
};
