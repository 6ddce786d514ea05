#pragma once
// The failed-landing screen's objects as every part of it finds them: the root "LandingX" under
// the fishing controller "Ingame", its main panel, its auto-fishing controls and the two screen
// components ("landing_ani_1" for fish, "landing_ani_2" for trash).
#include "platform/GameObject.h"

class LandingX;

namespace landingscreen {

inline constexpr const char* kMainPanel = "UI Root (2D)/Camera/Anchor/Panel/Panel";
inline constexpr const char* kAutoPanel = "Panel_Autofishing";
inline constexpr const char* kCountPanel = "Panel_Autofishing/Panel_Count";
inline constexpr const char* kFishScreen = "landing_ani_1";
inline constexpr const char* kTrashScreen = "landing_ani_2";

/// "Ingame/LandingX", or null with one error when the fishing scene lacks it.
engine::GameObject* Root();
/// The object at `path` under the screen's root, or null with one error.
engine::GameObject* Part(const char* path);
/// Shows or hides the object at `path` under the screen's root, when there is one to change.
void Show(const char* path, bool shown);
/// The screen component on `holder` ("landing_ani_1" or "landing_ani_2"), or null with one error.
LandingX* Screen(const char* holder);
/// The screen component that is open (its holder shown), else the fish one; null when neither.
LandingX* OpenScreen();

}  // namespace landingscreen
