/*
 * Stands in for the tutorial, quests, rewards, raids and collection book. Many calls go to
 * function fields; others are recorded, in a list of their own or in the shared ordered one. Quest
 * lookups answer from tables the test fills. Two parts reach beyond the fake: opening a tutorial
 * runs the real text-box routine, and quest reports leave a pending record in SharedObject2, where
 * the code that handles replies can find it.
 */
#pragma once
// The test fake of ITutorial, IQuests, IRewards, IRaids, ICollectionBook.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/ICollectionBook.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IRaids.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/ITutorial.h"
#include "core/state/SharedObject2.h"
#include "progress/tutorial/TutorialTextBox.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeProgress final : ITutorial, IQuests, IRewards, IRaids, ICollectionBook {
  using Interfaces = Fills<ITutorial, IQuests, IRewards, IRaids, ICollectionBook>;
  std::function<void(bool)> showLevelPopUp;
  std::function<void(const std::string&, engine::GameObject&)> showTutorial;
  void ShowTutorial(const std::string& tutorialIndex, engine::GameObject& tutorialObj) override {
    CallIfSet(showTutorial, tutorialIndex, tutorialObj);
  }
  /// The tutorial's own opening routine, so the text reaches `showTutorial` as it does the box.
  void OpenTutorial(const std::string& tutorialIndex, const TutorialOpening& opening) override {
    // Runs real code, so what happens here depends on the opening passed in as well as on this
    // fake.
    TutorialTextBox::Open(tutorialIndex, opening);
  }
  std::function<void(const std::string&)> startTutorial;
  std::function<void()> sendIndexBook;
  std::function<void()> playAnimationIndexBookFish;
  void ShowLevelPopUp(bool landing) override { CallIfSet(showLevelPopUp, landing); }
  std::vector<int> newStagePopups;  ///< the level of each new-stage check
  // One entry per check, in order: checks for levels 4 and 5 leave {4, 5}.
  void NewStagePopup(int level) override { newStagePopups.push_back(level); }
  void StartTutorial(const std::string& tutorialIndex) override { CallIfSet(startTutorial, tutorialIndex); }
  void SendIndexBook() override { CallIfSet(sendIndexBook); }
  std::function<void()> sendAttendanceInfo;
  std::function<void()> sendHottimeInfo;
  void SendAttendanceInfo() override { CallIfSet(sendAttendanceInfo); }
  void SendHottimeInfo() override { CallIfSet(sendHottimeInfo); }
  std::function<void(engine::GameObject&)> setRaidListInMenu;
  void SetRaidListInMenu(engine::GameObject& raidButton) override {
    CallIfSet(setRaidListInMenu, raidButton);
  }
  void PlayAnimationIndexBookFish() override { CallIfSet(playAnimationIndexBookFish); }
  std::function<void(engine::GameObject&, int, const std::string&, const std::string&, const std::string&)>
      setIndexBookFish;
  std::function<void(const std::string&, engine::GameObject&)> setIndexBookDetailFish;
  std::function<void()> checkCompQuest;
  void CheckCompQuest() override { CallIfSet(checkCompQuest); }
  void SetIndexBookFish(engine::GameObject& fish, int index, const std::string& fileName,
                        const std::string& collected, const std::string& fishID) override {
    CallIfSet(setIndexBookFish, fish, index, fileName, collected, fishID);
  }
  void SetIndexBookDetailFish(const std::string& fileName, engine::GameObject& fish) override {
    CallIfSet(setIndexBookDetailFish, fileName, fish);
  }
  std::function<void(const std::string&, const std::string&)> sendTutorialComplete;
  std::function<void(const std::string&)> sendTutorialItemCreate;
  void SendTutorialComplete(const std::string& type, const std::string& tutorialIndex) override {
    CallIfSet(sendTutorialComplete, type, tutorialIndex);
  }
  void SendTutorialItemCreate(const std::string& tutorialIndex) override {
    CallIfSet(sendTutorialItemCreate, tutorialIndex);
  }
  /// The quests in progress and the main-quest table rows the quest lookups answer from.
  std::vector<EnableQuestInfo> enableQuests;
  std::vector<QuestInfo> mainQuests;
  // Returns a copy of the list, so a caller that edits the result leaves the test's table as it
  // was.
  std::vector<EnableQuestInfo> EnableQuestlist() override { return enableQuests; }
  std::optional<QuestInfo> GetMainQuestInfo(const std::string& world, const std::string& stage,
                                            const std::string& Qnum) override {
    // Takes the first row whose world, stage and number all match, so with duplicate rows the
    // earlier one wins. The fields are compared as they are stored: if they are text, "01" does
    // not match "1".
    for (const QuestInfo& q : mainQuests)
      if (q.world == world && q.stage == stage && q.num == Qnum) return q;
    // An empty table or an unknown quest gives an empty optional, so a test must add a row for
    // each quest it expects to be found.
    return std::nullopt;
  }
  // Like the real report, it leaves its screen in SendScene and a pending "quest_exec" record
  // (whose text is the quest id and the region argument).
  void SendQuestExec(eScene scene, int questid, const std::string& region_stage) override;
  std::vector<SubQuestInfo> enableSubQuests;
  std::vector<SubQuestInfo> EnableSubQuestlist() override { return enableSubQuests; }
  // Like the main report, a pending "quest_exec" record (text "daily", the seq and the region).
  void SendSubQuestExec(int questSeq, const std::string& region_stage) override;
  std::vector<std::string> raidRewardLists;  ///< the fish id per "raid_reward_list"
  void SendRaidRewardList(const std::string& fishID) override { raidRewardLists.push_back(fishID); }
  /// "fish id,collected" per collection cell made pressable.
  std::vector<std::string> indexFishComps;
  void AddIndexFishComp(engine::GameObject&, const std::string& fishID,
                        const std::string& collected) override {
    // The cell object is not kept; fish "12" with collected "1" is recorded as "12,1".
    indexFishComps.push_back(fishID + "," + collected);
  }
  // The fishing scene's quest and tutorial calls: `calls` records them in order.
  std::vector<std::string> calls;
  std::function<void()> setQuestIcon;
  void SetQuestIcon() override {
    // Recorded before the function runs, so a function that looks at the list already finds this
    // call in it. StopTutorial keeps the same order.
    calls.push_back("SetQuestIcon");
    CallIfSet(setQuestIcon);
  }
  // Neither recorded nor passed on, so a test cannot tell from this fake that it was called.
  void CheckNextQuest() override {}
  void QuestButtonMove() override { calls.push_back("QuestButtonMove"); }
  void ShowMainQuest(const std::string& world, const std::string& stage, const std::string& num) override {
    // World "1", stage "2" and number "3" give "ShowMainQuest(1,2,3)".
    calls.push_back("ShowMainQuest(" + world + "," + stage + "," + num + ")");
  }
  void SendQuestInfo() override { calls.push_back("SendQuestInfo"); }
  void SendCurrentTutorial() override { calls.push_back("SendCurrentTutorial"); }
  std::function<void(const std::string&)> stopTutorial;
  void StopTutorial(const std::string& tutorialIndex) override {
    calls.push_back("StopTutorial(" + tutorialIndex + ")");
    CallIfSet(stopTutorial, tutorialIndex);
  }
  std::vector<std::string> raidInvites;  ///< the fish seq per "super_raid_invite"
  void SendRaidInvite(const std::string& friendRaidFishSeq) override {
    raidInvites.push_back(friendRaidFishSeq);
  }
  std::vector<std::string> raidDeals;  ///< "deal,seq" per "super_raid_deal"
  void SendRaidDealValue(const std::string& dealValue, const std::string& friendRaidFishSeq) override {
    // The deal value comes first and the fish seq second, the same order as the parameters.
    raidDeals.push_back(dealValue + "," + friendRaidFishSeq);
  }
  std::vector<std::string> raidCasts;  ///< "region,stage,scene,type" per "super_raid_casting"
  void SendRaidCasting(int region, int stage, eScene sendScene, int castingTypeNum) override {
    // The scene is written as its enum number, so an expected string must cast the scene in the
    // same way. Region 1, stage 2 and casting type 0 give "1,2,", then that number, then ",0".
    raidCasts.push_back(std::to_string(region) + "," + std::to_string(stage) + "," +
                        std::to_string(static_cast<int>(sendScene)) + "," + std::to_string(castingTypeNum));
  }
  std::vector<std::string> raidInits;  ///< "hp,seq" per "super_raid_init"
  void SendRaidInit(const std::string& fishHP, const std::string& fishSeq) override {
    raidInits.push_back(fishHP + "," + fishSeq);
  }
};

// Defined outside the struct but still in a header, so it must be inline: several source files
// that include it would otherwise each define it, and linking would fail.
inline void FakeProgress::SendQuestExec(eScene scene, int questid, const std::string& region_stage) {
  SharedObject2* so = SharedObject2::GetInstance();
  // The scene is stored twice, here as the current sender and again in the record's m_Scene.
  so->SendScene = scene;
  // Appends and removes nothing, so records from earlier calls stay ahead of this one. Quest 12
  // with region "1_2" leaves the text "12 1_2", with one space between the parts.
  so->m_SendPacketList.push_back(PacketData{
      .m_ReqID = "quest_exec", .m_PackData = std::to_string(questid) + " " + region_stage, .m_Scene = scene});
}

inline void FakeProgress::SendSubQuestExec(int questSeq, const std::string& region_stage) {
  // Uses the same request id as the main report, so the leading "daily" in the text tells the two
  // apart: seq 7 with region "1_2" gives "daily 7 1_2". No scene is given, so SendScene stays
  // unchanged and m_Scene keeps its default.
  SharedObject2::GetInstance()->m_SendPacketList.push_back(PacketData{
      .m_ReqID = "quest_exec", .m_PackData = "daily " + std::to_string(questSeq) + " " + region_stage});
}

}  // namespace testenv
