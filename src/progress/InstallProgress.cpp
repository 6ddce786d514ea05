#include "progress/InstallProgress.h"

#include "platform/ComponentRegistry.h"
#include "progress/tutorial/ClickTutorialNext.h"

void RegisterProgressComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<ClickTutorialNext>("ClickTutorialNext");
}
