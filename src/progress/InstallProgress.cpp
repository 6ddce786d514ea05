#include "progress/InstallProgress.h"

#include <memory>

#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"
#include "progress/quest/Quest.h"
#include "progress/quest/QuestAnswers.h"
#include "progress/quest/QuestComp.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/QuestSubsystem.h"
#include "progress/tutorial/ClickTutorialNext.h"

void InstallProgress() {
  questanswers::Bind();
  Subsystems::Install<IQuests>(std::make_shared<QuestSubsystem>());
}

void ResetProgressState() { QuestInfos::Reset(); }

void RegisterProgressComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<ClickTutorialNext>("ClickTutorialNext");
  engine::ComponentRegistry::Register<QuestInfos>("QuestInfos");
  engine::ComponentRegistry::Register<Quest>("Quest");
  engine::ComponentRegistry::Register<QuestComp>("QuestComp");
}
