#pragma once
// The next-quest popup: the quest that follows a finished one, opened from the tutorial's steps
// and buttons and from the fishing scene's next-quest check.
#include <string>

class NextQuestPopup {
 public:
  /// Opens the popup for quest `num` of map `region`, stage `stage`. Not built yet: logged only.
  static void ShowNextQuestPopUp(const std::string& region, const std::string& stage, const std::string& num);
};
