#pragma once
// The fishing scene's offer of a guided tutorial ("4" to "8"): the item grant asked for, the offer
// panel "UI/Camera/Anchor/Panel_TutorialYN" filled, and the item tutorial's end in the scene.
#include <string>

class TutorialOffer {
 public:
  /// Asks for the items of the armed guided tutorial; true when it did (the next-quest popup
  /// waits then). False during a super raid and when none is armed.
  static bool SetMyRoomTutorial();
  /// Fills and shows the offer panel of guided tutorial `tutorialIndex`; another id changes
  /// nothing and is logged once.
  static void StartTutorial(const std::string& tutorialIndex);
  /// Ends the item tutorial ("4") in the fishing scene; any other id does nothing.
  static void StopTutorial(const std::string& tutorialIndex);

  static constexpr const char* kTutorialRod = "A0999_0_rod_1";
  static constexpr const char* kTutorialBait = "B0002_2_bait_1";
};
