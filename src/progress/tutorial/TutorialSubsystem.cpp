/*
 * Forwards each ITutorial call to the class that does the work, so that callers can reach the
 * tutorial through the interface alone. It holds no state. Opening a text comes back to the
 * interface: TutorialTextBox::Open calls ITutorial::ShowTutorial for the text itself.
 */
#include "progress/tutorial/TutorialSubsystem.h"

#include "progress/tutorial/ClickTutorialNext.h"
#include "progress/tutorial/TutorialOffer.h"
#include "progress/tutorial/TutorialPackets.h"
#include "progress/tutorial/TutorialTextBox.h"

// The label object is left unused; ClickTutorialNext::ShowText gets only the index.
void TutorialSubsystem::ShowTutorial(const std::string& tutorialIndex, engine::GameObject&) {
  ClickTutorialNext::ShowText(tutorialIndex);
}

void TutorialSubsystem::OpenTutorial(const std::string& tutorialIndex, const TutorialOpening& opening) {
  TutorialTextBox::Open(tutorialIndex, opening);
}

void TutorialSubsystem::StartTutorial(const std::string& tutorialIndex) {
  TutorialOffer::StartTutorial(tutorialIndex);
}

void TutorialSubsystem::SendTutorialComplete(const std::string& type, const std::string& tutorialIndex) {
  TutorialPackets::SendTutorialComplete(type, tutorialIndex);
}

void TutorialSubsystem::SendTutorialItemCreate(const std::string& tutorialIndex) {
  TutorialPackets::SendTutorialItemCreate(tutorialIndex);
}

void TutorialSubsystem::SendCurrentTutorial() { TutorialPackets::SendCurrentTutorial(); }

void TutorialSubsystem::StopTutorial(const std::string& tutorialIndex) {
  TutorialOffer::StopTutorial(tutorialIndex);
}
