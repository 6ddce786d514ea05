#pragma once
// The fishing scene's quest list "Panel_Questbtn": one button for the current main quest of the
// stage being fished, three for the daily quests, and the toggle that slides the list away and
// back. Filling the main button records the current main quest, which arms the next-quest popup.
class QuestButtons {
 public:
  /// Refills the four buttons from the quests in progress. Nothing during the opening chapters
  /// and when the scene shows no "Panel_Questbtn".
  static void SetQuestIcon();
  /// Slides the list off the screen, or back, with the six objects that make room for it.
  static void QuestButtonMove();

  static constexpr float kListShift = 386;
  static constexpr float kHudShift = 216;
  static constexpr float kSlideTime = 0.5f;
};
