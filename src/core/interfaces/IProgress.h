#pragma once
// What the lower layers may ask of quests, tutorial, attendance, collection and raids (subsystem 13).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

class IProgress {
 public:
  static constexpr const char* kName = "IProgress";
  virtual ~IProgress() = default;

  /// Opens the level-up popup (`landing`: over the catch result). Nothing when unavailable.
  virtual void ShowLevelPopUp(bool landing) = 0;
  /// Offers the fishing scene's guided tutorial `tutorialIndex`. Nothing when unavailable.
  virtual void StartTutorial(const std::string& tutorialIndex) = 0;
  /// Asks for the collection book's list. Nothing when unavailable.
  virtual void SendIndexBook() = 0;
  /// Plays the swimming clip of every fish shown in the collection book. Nothing when unavailable.
  virtual void PlayAnimationIndexBookFish() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IProgress& StandIn();
};
