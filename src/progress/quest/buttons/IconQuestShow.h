#pragma once
// The click on a fishing scene quest button: the main button opens the popup of the quest its
// MainQuestIconComp holds, a daily button the popup of its daily quest.
#include <string>

#include "core/ui/ButtonManager.h"

class IconQuestShow : public ButtonManager {
 public:
  void OnClick() override;
  /// Opens the quest popup of the main quest with this key, its progress merged in. During a
  /// fight joined from the raid list it hides the quest buttons instead.
  static void ShowMainQuest(const std::string& world, const std::string& stage, const std::string& num);
};
