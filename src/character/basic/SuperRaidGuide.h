#pragma once
// The super-raid guide box: the tutorial text box with the raid guide's text, the fishing scene's
// alarm popup hidden beneath it.

namespace SuperRaidGuide {

/// Shows the text box with tutorial text `tutorialIndex`; `switchSprites` first swaps the guide
/// character to the raid one.
void Show(const char* tutorialIndex, bool switchSprites);

}  // namespace SuperRaidGuide
