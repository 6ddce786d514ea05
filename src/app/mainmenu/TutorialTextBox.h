#pragma once
// The persistent tutorial text box ("Tutorial_TextBox") as the main menu opens it.
#include <string>

namespace TutorialTextBox {

/// Shows the box with tutorial text `tutorialIndex` in its tip label, the screen mask following
/// the box. `chunhyangGuide` also shows the guide character "Sprite_Chunhyang" and hides
/// "Sprite_Laban". Nothing when the box is absent.
void Show(const std::string& tutorialIndex, bool chunhyangGuide = false);

}  // namespace TutorialTextBox
