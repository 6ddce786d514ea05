#pragma once
// The tutorial text box as the screens below subsystem 13 reach it: the subsystem's opening
// routine in the slot of ITutorial, every other operation answered by the stand-in. For fixtures
// that install the lower subsystems only, so that their screens' texts still open the box.
#include <memory>
#include <string>

#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "progress/tutorial/TutorialTextBox.h"

namespace testenv {

class OpeningTutorial final : public ITutorial {
 public:
  void OpenTutorial(const std::string& tutorialIndex, const TutorialOpening& opening) override {
    TutorialTextBox::Open(tutorialIndex, opening);
  }
  void ShowTutorial(const std::string& tutorialIndex, engine::GameObject& tutorialObj) override {
    StandIn().ShowTutorial(tutorialIndex, tutorialObj);
  }
  void StartTutorial(const std::string& tutorialIndex) override { StandIn().StartTutorial(tutorialIndex); }
  void SendTutorialComplete(const std::string& type, const std::string& tutorialIndex) override {
    StandIn().SendTutorialComplete(type, tutorialIndex);
  }
  void SendTutorialItemCreate(const std::string& tutorialIndex) override {
    StandIn().SendTutorialItemCreate(tutorialIndex);
  }
  void SendCurrentTutorial() override { StandIn().SendCurrentTutorial(); }
  void StopTutorial(const std::string& tutorialIndex) override { StandIn().StopTutorial(tutorialIndex); }
};

/// Puts the opening routine in ITutorial's empty slot; an installed tutorial stays.
inline void InstallTutorialBox() {
  if (!Subsystems::IsInstalled<ITutorial>())
    Subsystems::Install<ITutorial>(std::make_shared<OpeningTutorial>());
}

}  // namespace testenv
