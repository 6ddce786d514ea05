#pragma once
// The scripted tutorial's text box in the fishing scene: shown over the mask with one tutorial
// text, the tension and range alarms hidden.
#include <string>

class TutorialTip {
 public:
  /// Shows the text box with tutorial text `textIndex`.
  static void Show(const std::string& textIndex);
};
