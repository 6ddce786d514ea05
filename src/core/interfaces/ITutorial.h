#pragma once
// What the lower layers may ask of the tutorial.
// Filled by subsystem 13; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"

/// How a screen opens the tutorial text box with a text.
struct TutorialOpening {
  /// Which guide the box shows: as it is, the first ("Sprite_Chunhyang") or the second ("Sprite_Laban").
  enum class Portrait { Kept, First, Second };
  /// When the fishing scene's mask follows the box: after the text, right after showing the box,
  /// or not at all.
  enum class Mask { Last, First, Left };
  Portrait portrait = Portrait::Kept;
  /// The catch result leaves a raised alarm up.
  bool keepAlarms = false;
  Mask mask = Mask::Last;
};

class ITutorial {
 public:
  static constexpr const char* kName = "ITutorial";
  static constexpr int kSubsystem = 13;
  virtual ~ITutorial() = default;

  /// Makes `tutorialIndex` the current tutorial text and writes it into the label of `tutorialObj`.
  /// Nothing when unavailable.
  virtual void ShowTutorial(const std::string& tutorialIndex, engine::GameObject& tutorialObj) {
    Subsystems::Skipped(this, "ITutorial.ShowTutorial", tutorialObj);
    SharedObject2::GetInstance()->m_TutorialIndex = tutorialIndex;
  }
  /// Shows the text box with tutorial text `tutorialIndex`, hiding the fishing scene's alarms and
  /// setting the mask as `opening` says. Only the index is kept when unavailable.
  virtual void OpenTutorial(const std::string& tutorialIndex, const TutorialOpening& opening = {}) {
    Subsystems::Skipped(this, "ITutorial.OpenTutorial", opening);
    SharedObject2::GetInstance()->m_TutorialIndex = tutorialIndex;
  }
  /// Offers the fishing scene's guided tutorial `tutorialIndex`. Nothing when unavailable.
  virtual void StartTutorial(const std::string& tutorialIndex) {
    Subsystems::Skipped(this, "ITutorial.StartTutorial", tutorialIndex);
  }
  /// Reports tutorial `tutorialIndex` done ("tutorial_complete"). Nothing when unavailable.
  virtual void SendTutorialComplete(const std::string& type, const std::string& tutorialIndex) {
    Subsystems::Skipped(this, "ITutorial.SendTutorialComplete", type, tutorialIndex);
  }
  /// Asks the server for the items of tutorial step `tutorialIndex`. Nothing when unavailable.
  virtual void SendTutorialItemCreate(const std::string& tutorialIndex) {
    Subsystems::Skipped(this, "ITutorial.SendTutorialItemCreate", tutorialIndex);
  }
  /// Asks which guided tutorial is due ("current_tutorial"). Nothing when unavailable.
  virtual void SendCurrentTutorial() { Subsystems::Skipped(this, "ITutorial.SendCurrentTutorial"); }
  /// Ends tutorial `tutorialIndex` in the fishing scene ("4" only). Nothing when unavailable.
  virtual void StopTutorial(const std::string& tutorialIndex) {
    Subsystems::Skipped(this, "ITutorial.StopTutorial", tutorialIndex);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static ITutorial& StandIn() { return Subsystems::StandIn<ITutorial>(); }
};
