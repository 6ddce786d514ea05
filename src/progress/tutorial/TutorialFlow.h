#pragma once
// What the tutorial's steps and buttons share beyond the text box: the guide overlays under
// "Tutorial", the completion report, the next-quest hand-over and the scene moves.
#include <string>

class TutorialFlow {
 public:
  /// Shows or hides overlay `path` under "Tutorial"; a missing overlay that should show is logged once.
  static void Guide(const std::string& path, bool shown);
  /// Reports tutorial `tutorialIndex` ("0": the chapter being played) with `type` "complete" or "skip".
  static void Report(const std::string& type, const std::string& tutorialIndex);
  /// Empties the quest marks, so that the fishing scene opens the next-quest popup again.
  static void ClearQuestMarks();
  /// The next-quest popup for the current main quest.
  static void ShowNextQuest();
  /// Moves to `scene`, through the loading screen when `loading`.
  static void MoveTo(const std::string& scene, bool loading);
};
