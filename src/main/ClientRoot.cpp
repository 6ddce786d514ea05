#include "main/ClientRoot.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/InstallApp.h"
#include "character/InstallCharacter.h"
#include "core/InstallCore.h"
#include "core/interfaces/Subsystems.h"
#include "data/InstallData.h"
#include "fishing/fight/InstallFight.h"
#include "fishing/session/InstallFishingSession.h"
#include "inventory/InstallInventory.h"
#include "net/InstallNet.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace {

struct SubsystemEntry {
  int number;
  void (*install)();
  void (*reset)();
};

// Every subsystem the client has, lowest first.
constexpr SubsystemEntry kSubsystems[] = {
    {1, InstallCore, ResetCoreState},
    {2, InstallData, ResetDataState},
    {3, InstallNet, ResetNetState},
    {4, InstallApp, ResetAppState},
    {5, InstallCharacter, ResetCharacterState},
    {6, InstallFishingSession, ResetFishingSessionState},
    {7, InstallFight, ResetFightState},
    {8, InstallInventory, ResetInventoryState},
};

std::vector<int>& Installed() {
  static std::vector<int> installed;
  return installed;
}

void LogUnbound() {
  for (std::string_view name : Subsystems::Unbound())
    engine::Log::Debug("Unbound interface: " + std::string(name));
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (!DispatchTable::IsRowBound(row))
      engine::Log::Debug("Unbound dispatch row: " + std::string(row.id) + " (" + std::string(row.handler) +
                         ")");
  }
}

}  // namespace

void InstallClient(int upTo) {
  engine::RegisterBuiltinComponents();
  for (const SubsystemEntry& s : kSubsystems) {
    if (s.number > upTo) break;
    s.install();
    if (std::find(Installed().begin(), Installed().end(), s.number) == Installed().end())
      Installed().push_back(s.number);
  }
  // The persistent scene and the screens' scene files name these whatever layers a test installs.
  RegisterAppComponents();
  RegisterCharacterComponents();
  RegisterFishingSessionComponents();
  RegisterFightComponents();
  RegisterInventoryComponents();
  LogUnbound();
}

void UninstallClient() {
  Subsystems::Reset();
  DispatchTable::UnbindAll();
  Installed().clear();
}

void ResetClientState() {
  UninstallClient();
  for (auto it = std::rbegin(kSubsystems); it != std::rend(kSubsystems); ++it) it->reset();
}

std::vector<int> InstalledSubsystems() { return Installed(); }
