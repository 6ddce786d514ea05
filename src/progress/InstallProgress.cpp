#include "progress/InstallProgress.h"

#include <memory>

#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"
#include "progress/attendance/AttendanceAnswers.h"
#include "progress/attendance/csPanel_Attendance.h"
#include "progress/collection/CollectionAnswers.h"
#include "progress/quest/GlobalQuest.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestAnswers.h"
#include "progress/quest/QuestComp.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/QuestSubsystem.h"
#include "progress/quest/RewardPopups.h"
#include "progress/quest/panel/ListItemChange.h"
#include "progress/quest/panel/MoveToStageSelect.h"
#include "progress/quest/panel/QuestBtn.h"
#include "progress/quest/panel/QuestTabs.h"
#include "progress/quest/panel/WorldChange.h"
#include "progress/raid/ClickGoRaid.h"
#include "progress/raid/ClickRaidBait.h"
#include "progress/raid/ClickRaidFishListBtn.h"
#include "progress/raid/ClickReward.h"
#include "progress/raid/RaidAnswers.h"
#include "progress/raid/RaidData.h"
#include "progress/raid/RaidSubsystem.h"
#include "progress/tutorial/ClickTutorialNext.h"
#include "progress/tutorial/TutorialAnswers.h"
#include "progress/tutorial/TutorialItemAnswers.h"
#include "progress/tutorial/TutorialSubsystem.h"
#include "progress/tutorial/guides/Active_guide_casting2.h"
#include "progress/tutorial/guides/CastingGuide2.h"
#include "progress/tutorial/guides/CheckEnchantQuest.h"
#include "progress/tutorial/guides/ClickOverDistance.h"
#include "progress/tutorial/guides/ClickTensionHigh.h"
#include "progress/tutorial/guides/ClickTensionLow.h"
#include "progress/tutorial/guides/TabTest.h"

void InstallProgress() {
  questanswers::Bind();
  tutorialanswers::Bind();
  tutorialitemanswers::Bind();
  collectionanswers::Bind();
  attendanceanswers::Bind();
  raidanswers::Bind();
  Subsystems::Install<IQuests>(std::make_shared<QuestSubsystem>());
  Subsystems::Install<IRewards>(std::make_shared<RewardPopups>());
  Subsystems::Install<ITutorial>(std::make_shared<TutorialSubsystem>());
  Subsystems::Install<IRaids>(std::make_shared<RaidSubsystem>());
}

void ResetProgressState() { QuestInfos::Reset(); }

void RegisterProgressComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ClickTutorialNext>("ClickTutorialNext");
  ComponentRegistry::Register<QuestInfos>("QuestInfos");
  ComponentRegistry::Register<Quest>("Quest")
      .Field("BG", &Quest::BG)
      .Field("WorldQuestList", &Quest::WorldQuestList)
      .Field("WorldQuestGrid", &Quest::WorldQuestGrid)
      .Field("StageQuestList", &Quest::StageQuestList)
      .Field("StageQuestGrid", &Quest::StageQuestGrid)
      .Field("DailyQuest", &Quest::DailyQuest)
      .Field("questpopup", &Quest::questpopup)
      .Field("StageQuestName", &Quest::StageQuestName)
      .Field("Panel_money", &Quest::Panel_money);
  ComponentRegistry::Register<GlobalQuest>("GlobalQuest").Field("globalquest", &GlobalQuest::globalquest);
  ComponentRegistry::Register<QuestBtn>("QuestBtn");
  ComponentRegistry::Register<TapMainQuest>("TapMainQuest");
  ComponentRegistry::Register<TapDailyQuest>("TapDailyQuest");
  ComponentRegistry::Register<MoveToStageSelect>("MoveToStageSelect");
  ComponentRegistry::Register<WorldChangeLeft>("WorldChangeLeft");
  ComponentRegistry::Register<WorldChangeRight>("WorldChangeRight");
  ComponentRegistry::Register<ListItemChange>("ListItemChange");
  ComponentRegistry::Register<QuestComp>("QuestComp");
  ComponentRegistry::Register<ClickTensionHigh>("ClickTensionHigh");
  ComponentRegistry::Register<ClickTensionLow>("ClickTensionLow");
  ComponentRegistry::Register<ClickOverDistance>("ClickOverDistance");
  ComponentRegistry::Register<Active_guide_casting2>("Active_guide_casting2");
  ComponentRegistry::Register<TabTest>("TabTest");
  ComponentRegistry::Register<CheckEnchantQuest>("CheckEnchantQuest");
  ComponentRegistry::Register<CastingGuide2>("CastingGuide2");
  ComponentRegistry::Register<csPanel_Attendance>("csPanel_Attendance");
  ComponentRegistry::Register<ClickRaidFishListBtn>("ClickRaidFishListBtn")
      .Field("m_RaidInfoParentObj", &ClickRaidFishListBtn::m_RaidInfoParentObj)
      .Field("m_RaidListFake", &ClickRaidFishListBtn::m_RaidListFake);
  ComponentRegistry::Register<RaidData>("RaidData");
  ComponentRegistry::Register<ClickGoRaid>("ClickGoRaid");
  ComponentRegistry::Register<ClickReward>("ClickReward").Field("m_RaidFishSeq", &ClickReward::m_RaidFishSeq);
  ComponentRegistry::Register<ClickRaidBait>("ClickRaidBait")
      .Field("m_BaitListParent", &ClickRaidBait::m_BaitListParent);
}
