#pragma once
// The tutorial text box ("Tutorial_TextBox") and its opening sequence: the one routine every
// screen that starts a stretch of tutorial text goes through.
#include <string>

#include "core/interfaces/ITutorial.h"

class TutorialTextBox {
 public:
  /// Shows the box; in the fishing scene hides "popup_alarm" and its three children unless
  /// `opening` keeps them; shows the chosen portrait; writes text `textIndex`; sets the mask by
  /// the box as `opening` says. A missing box is logged once; the rest still runs.
  static void Open(const std::string& textIndex, const TutorialOpening& opening = {});
  /// Shows the first or second guide portrait and hides the other; `Kept` changes nothing.
  static void ShowPortrait(TutorialOpening::Portrait portrait);
  /// In the fishing scene: hides "Tutorial/Camera/Anchor/popup_alarm" and its three children.
  static void HideAlarms();
  /// The box's "Camera"; null when the box is absent.
  static engine::GameObject* Box();
  /// Shows or hides the box; nothing when it is absent.
  static void Show(bool shown);
  static bool Shown();
  /// The fishing scene's mask by the box's visibility.
  static void SetMask();
};
