#include "app/InstallApp.h"

#include <memory>

#include "app/AppSubsystem.h"
#include "app/GameSaver.h"
#include "core/interfaces/Subsystems.h"

void InstallApp() { Subsystems::Install<IApp>(std::make_unique<AppSubsystem>()); }

void ResetAppState() { GameSaver::ResetForTests(); }
