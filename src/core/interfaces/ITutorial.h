#pragma once
// What the lower layers may ask of the tutorial.
// Filled by subsystem 13; changed only by it.
#include <string>

#include "platform/GameObject.h"

class ITutorial {
 public:
  static constexpr const char* kName = "ITutorial";
  static constexpr int kSubsystem = 13;
  virtual ~ITutorial() = default;

  /// Makes `tutorialIndex` the current tutorial text and writes it into the label of `tutorialObj`.
  /// Nothing when unavailable.
  virtual void ShowTutorial(const std::string& tutorialIndex, engine::GameObject& tutorialObj) = 0;
  /// Offers the fishing scene's guided tutorial `tutorialIndex`. Nothing when unavailable.
  virtual void StartTutorial(const std::string& tutorialIndex) = 0;
  /// Reports tutorial `tutorialIndex` done ("tutorial_complete"). Nothing when unavailable.
  virtual void SendTutorialComplete(const std::string& type, const std::string& tutorialIndex) = 0;
  /// Asks the server for the items of tutorial step `tutorialIndex`. Nothing when unavailable.
  virtual void SendTutorialItemCreate(const std::string& tutorialIndex) = 0;
  /// Asks which guided tutorial is due ("current_tutorial"). Nothing when unavailable.
  virtual void SendCurrentTutorial() = 0;
  /// Ends tutorial `tutorialIndex` in the fishing scene ("4" only). Nothing when unavailable.
  virtual void StopTutorial(const std::string& tutorialIndex) = 0;

  /// What an empty slot answers while subsystem 13 is not installed: logs each operation once
  /// and returns its default; its ShowTutorial keeps the index as the text last shown.
  static ITutorial& StandIn();
};
