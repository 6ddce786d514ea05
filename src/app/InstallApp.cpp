#include "app/InstallApp.h"

#include <memory>

#include "app/AppSubsystem.h"
#include "app/models/FishLoadQueues.h"
#include "core/interfaces/Subsystems.h"
#include "platform/ComponentRegistry.h"

void InstallApp() {
  Subsystems::Install<IApp>(std::make_unique<AppSubsystem>());
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::ComponentRegistry::Register<FishLoadQueues>("FishLoadQueues");
}
