#pragma once
// The user panel of the current scene: money, level, id and experience of the character.
#include <string>
#include <string_view>

#include "platform/GameObject.h"

class UserData : public engine::Component {
 public:
  engine::Weak<engine::GameObject> Panel_userdata;  ///< "Panel_userdata" of the current scene, or unset

  /// Takes the new scene's "Panel_userdata" (unset when it has none).
  void OnLevelWasLoaded(int buildIndex) override;
  /// Stops any vibration and fills the panel's labels, bar and percentage from the character's
  /// basic values, each one the panel has; nothing without a panel.
  void ResetUserData();

  /// Money text with thousands separators: "1234567" -> "1,234,567", "1234.5" -> "1,234.5";
  /// text holding a comma, or whose whole part is not a 32-bit number, comes back unchanged.
  static std::string LetMoneyTYPE(std::string_view Num);
  /// Sets the slider "Progress Bar" under `holder` to `ratio` and its label "Label_exp" to the
  /// percentage with two decimals, each when `holder` has it.
  static void ShowExperience(engine::GameObject& holder, float ratio);
};
