#pragma once
// The tutorial text box's next button: performs the step of the text last shown. The opening
// chapters' fishing steps are built (the cast guides, the float's release, the fight's guides, fish
// moods and hold panels and its resume); another listed text is logged once and left.
#include <set>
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

 private:
  /// Runs the step of `textIndex`; false when that step is not built.
  static bool RunStep(const std::string& textIndex);

  std::set<std::string> unbuiltLogged_;
};
