#pragma once
// What the lower layers may ask of quests, tutorial, attendance, collection and raids (subsystem 13).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

namespace engine {
class GameObject;
}

class IProgress {
 public:
  static constexpr const char* kName = "IProgress";
  virtual ~IProgress() = default;

  /// Opens the level-up popup (`landing`: over the catch result). Nothing when unavailable.
  virtual void ShowLevelPopUp(bool landing) = 0;
  /// Makes `tutorialIndex` the current tutorial text and writes it into the label of `tutorialObj`.
  /// Nothing when unavailable.
  virtual void ShowTutorial(const std::string& tutorialIndex, engine::GameObject& tutorialObj) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IProgress& StandIn();
};
