#pragma once
// The auto-fishing controls of the fishing scene as the auto handlers share them: the switch's
// two faces, the running banner with the bait count, the cast and catch buttons, the menu
// badges, the screens' countdown and the auto notice popup. Each shows or hides only on a
// change, so the per-frame driver re-asserts them without cost.
#include <string_view>

#include "core/records/eIngameState.h"
#include "platform/GameObject.h"

class AutoFishingPanel {
 public:
  static constexpr const char* kPanel = "Panel_Autofishing_Ingame";
  static constexpr const char* kBanner = "Panel_Autofishing_Ingame2";
  static constexpr const char* kLandingXPanel = "Panel_Autofishing";

  /// Bait `id` is listed in the auto-bait table.
  static bool IsAutoBait(std::string_view id);
  /// A quantity that names some bait: neither empty nor a single blank.
  static bool HasQty(std::string_view qty);
  /// The quantity read as a whole number; empty and unreadable texts read as 0.
  static int QtyNumber(std::string_view qty);
  /// The saved bait is an auto bait and its saved quantity is not empty.
  static bool SavedAutoBait();

  static eIngameState Phase();
  /// Landing, LandingX or LandingR: a screen after the fight is up.
  static bool InLandingPhase(eIngameState phase);

  static void Show(engine::GameObject* obj, bool shown);
  static void ShowChild(engine::GameObject* root, std::string_view path, bool shown);
  /// The off face ("Button_off" shown, "Button_on" hidden) when `autoOn`, else the on face.
  static void ShowFace(engine::GameObject* panel, bool autoOn);
  /// The fishing scene's switch panel, or null.
  static engine::GameObject* Panel();
  /// The failed-landing screen's switch panel "Ingame/LandingX/Panel_Autofishing", or null.
  static engine::GameObject* LandingXPanel();
  /// The banner's "Panel_TopText", or null.
  static engine::GameObject* Banner();
  static void ShowBanner(bool shown);
  /// Writes the saved quantity on the banner's "QTY", read as a whole number; a quantity that
  /// does not read is shown as it came, with a log line.
  static void RefreshBannerCount();
  /// The cast button comes back, unless a paid retry's button was pressed.
  static void ShowCastButton();
  static void HideCastButton();
  static void HideCatchButton();
  /// The menu badges come back as their holders say, or all go.
  static void RestoreBadges();
  static void HideBadges();
  /// Starts the screens' countdown on `panel`: its "Panel_Count" with the digit 5, from now.
  static void StartCountdown(engine::GameObject& panel);
  /// The countdown digits of `panel` back to 5.
  static void ResetCountdownDigits(engine::GameObject& panel);
  /// The fishing scene's auto notice popup with numbered text `number`.
  static void ShowNotice(const char* number);
};
