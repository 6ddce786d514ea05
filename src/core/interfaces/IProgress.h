#pragma once
// What the lower layers may ask of quests, tutorial, attendance, collection and raids (subsystem 13).
// Installed in Subsystems by that subsystem; changed only by it.
#include <optional>
#include <string>
#include <vector>

#include "core/records/EnableQuestInfo.h"
#include "core/records/QuestInfo.h"
#include "core/records/eScene.h"
#include "platform/GameObject.h"

class IProgress {
 public:
  static constexpr const char* kName = "IProgress";
  virtual ~IProgress() = default;

  /// Opens the level-up popup (`landing`: over the catch result). Nothing when unavailable.
  virtual void ShowLevelPopUp(bool landing) = 0;
  /// Makes `tutorialIndex` the current tutorial text and writes it into the label of `tutorialObj`.
  /// Nothing when unavailable.
  virtual void ShowTutorial(const std::string& tutorialIndex, engine::GameObject& tutorialObj) = 0;
  /// Per frame: shows the first queued quest completion when no completion popup is open.
  /// Nothing when unavailable.
  virtual void CheckCompQuest() = 0;
  /// Offers the fishing scene's guided tutorial `tutorialIndex`. Nothing when unavailable.
  virtual void StartTutorial(const std::string& tutorialIndex) = 0;
  /// Asks for the collection book's list. Nothing when unavailable.
  virtual void SendIndexBook() = 0;
  /// Asks for the attendance panel. Nothing when unavailable.
  virtual void SendAttendanceInfo() = 0;
  /// Asks for the running hot times. Nothing when unavailable.
  virtual void SendHottimeInfo() = 0;
  /// Opens the main menu's super-raid list through its raid button `raidButton`. Nothing when
  /// unavailable.
  virtual void SetRaidListInMenu(engine::GameObject& raidButton) = 0;
  /// Plays the swimming clip of every fish shown in the collection book. Nothing when unavailable.
  virtual void PlayAnimationIndexBookFish() = 0;
  /// Places a loaded fish in cell `index` of the collection book ("IndexBookSetFish"). Nothing
  /// when unavailable.
  virtual void SetIndexBookFish(engine::GameObject& fish, int index, const std::string& fileName,
                                const std::string& collected, const std::string& fishID) = 0;
  /// Places a loaded fish in the collection book's detail view. Nothing when unavailable.
  virtual void SetIndexBookDetailFish(const std::string& fileName, engine::GameObject& fish) = 0;

  /// Reports tutorial `tutorialIndex` done ("tutorial_complete"). Nothing when unavailable.
  virtual void SendTutorialComplete(const std::string& type, const std::string& tutorialIndex) = 0;
  /// Asks the server for the items of tutorial step `tutorialIndex`. Nothing when unavailable.
  virtual void SendTutorialItemCreate(const std::string& tutorialIndex) = 0;

  /// The main quests in progress, in the server's order; empty when unavailable.
  virtual std::vector<EnableQuestInfo> EnableQuestlist() = 0;
  /// The first main-quest table row of that world, stage and number; none when the table has
  /// none, and when unavailable.
  virtual std::optional<QuestInfo> GetMainQuestInfo(const std::string& world, const std::string& stage,
                                                    const std::string& Qnum) = 0;
  /// Reports progress of main quest `questid` ("quest_exec") after storing `scene` in
  /// SharedObject2::SendScene. Nothing when unavailable.
  virtual void SendQuestExec(eScene scene, int questid, const std::string& region_stage) = 0;

  // For the fishing session's casting answer during a raid alarm.
  /// Reports a super-raid fish's full hit points ("super_raid_init"). Nothing when unavailable.
  virtual void SendRaidInit(const std::string& fishHP, const std::string& fishSeq) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IProgress& StandIn();
};
