#pragma once
// Fills ITutorial: the text box's text, the guided tutorials' offer and the tutorial requests.
#include "core/interfaces/ITutorial.h"

class TutorialSubsystem final : public ITutorial {
 public:
  void ShowTutorial(const std::string& tutorialIndex, engine::GameObject& tutorialObj) override;
  void OpenTutorial(const std::string& tutorialIndex, const TutorialOpening& opening) override;
  void StartTutorial(const std::string& tutorialIndex) override;
  void SendTutorialComplete(const std::string& type, const std::string& tutorialIndex) override;
  void SendTutorialItemCreate(const std::string& tutorialIndex) override;
  void SendCurrentTutorial() override;
  void StopTutorial(const std::string& tutorialIndex) override;
};
