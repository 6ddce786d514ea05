#pragma once
// What the lower layers may ask of the tutorial.
// Filled by subsystem 13; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"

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
