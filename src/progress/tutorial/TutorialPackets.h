#pragma once
// The four tutorial requests.
#include <string>

class TutorialPackets {
 public:
  /// "tutorial_complete": `type` "complete" or "skip" of tutorial `playTutorialIndex`; "0" stands
  /// for the tutorial being played (SharedObject2::g_TutorialNum).
  static void SendTutorialComplete(const std::string& type, const std::string& playTutorialIndex);
  static void SendCurrentTutorial();  ///< "current_tutorial"
  static void SendTutorialList();     ///< "tutorial_list", "char_id" first
  /// "tutorial_item_create": the items guided tutorial `tutorialIndex` lends.
  static void SendTutorialItemCreate(const std::string& tutorialIndex);
};
