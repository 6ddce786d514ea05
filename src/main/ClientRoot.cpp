/*
 * Starts and tears down the client from one table ordered by subsystem number. InstallSubsystems
 * runs the entries in that order and, after each one not marked partial, asks GapsOf what it
 * should have filled; a gap stops the start with an exception. Component registration for the
 * higher folders follows, then LogUnbound reports what is still open. UninstallClient empties the
 * interface slots, the dispatch bindings and the Installed list, and ResetClientState then runs
 * the reset functions from the highest subsystem down.
 */
#include "main/ClientRoot.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "app/InstallApp.h"
#include "aquarium/InstallAquarium.h"
#include "character/InstallCharacter.h"
#include "core/InstallCore.h"
#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/Subsystems.h"
#include "data/InstallData.h"
#include "fishing/fight/InstallFight.h"
#include "fishing/session/InstallFishingSession.h"
#include "inventory/InstallInventory.h"
#include "net/InstallNet.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "progress/InstallProgress.h"
#include "shop/InstallShop.h"
#include "social/InstallSocial.h"
#include "upgrade/InstallUpgrade.h"

namespace {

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
    {9, InstallUpgrade, ResetUpgradeState},
    {10, InstallShop, ResetShopState},
    {11, InstallAquarium, ResetAquariumState},
    {12, InstallSocial, ResetSocialState},
    {13, InstallProgress, ResetProgressState},
};

std::vector<int>& Installed() {
  static std::vector<int> installed;
  return installed;
}

std::string RowName(const DispatchRow& row) {
  return std::string(row.id) + " (" + std::string(row.handler) + ")";
}

// What subsystem `number` should have filled and did not: "interface X, dispatch row y (H)".
std::string GapsOf(int number) {
  std::string gaps;
  const auto add = [&gaps](const std::string& gap) { gaps += (gaps.empty() ? "" : ", ") + gap; };
  for (std::string_view name : Subsystems::UnboundOf(number)) add("interface " + std::string(name));
  for (eScene scene : AskingScreens::UnregisteredOf(number)) add("screen for " + eSceneName(scene));
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (row.owner != number) continue;
    // A row without a handler passes, so one that only shows a popup is no gap. The steps are
    // tested apart because IsRowBound looks at the handler alone, and a missing one counts against
    // the row's owner: without ClearGuestLogin, subsystem 4 gets "dispatch step ClearGuestLogin of
    // secede_ok".
    if (!DispatchTable::IsRowBound(row)) add("dispatch row " + RowName(row));
    for (std::string_view step : {row.before, row.after}) {
      if (!step.empty() && !DispatchTable::IsBound(step))
        add("dispatch step " + std::string(step) + " of " + std::string(row.id));
    }
  }
  return gaps;
}

// Once at start: what stays unfilled until a higher subsystem is installed, one warning line per
// subsystem (and the debug lines one per interface and row).
void LogUnbound() {
  for (std::string_view name : Subsystems::Unbound())
    engine::Log::Debug("Unbound interface: " + std::string(name));
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (!DispatchTable::IsRowBound(row)) engine::Log::Debug("Unbound dispatch row: " + RowName(row));
  }
  // The upper bound has to follow kSubsystems: a subsystem numbered 14 would get no warning line
  // until it is raised.
  for (int number = 1; number <= 13; ++number) {
    const std::string gaps = GapsOf(number);
    if (!gaps.empty())
      engine::Log::Warning("Unfilled until subsystem " + std::to_string(number) + " is installed: " + gaps);
  }
}

}  // namespace

void InstallSubsystems(std::span<const SubsystemEntry> subsystems, int upTo) {
  engine::RegisterBuiltinComponents();
  for (const SubsystemEntry& s : subsystems) {
    // This ends the loop instead of skipping one entry, so the entries must be in ascending order.
    // With upTo 3 the client's table runs 1, 2 and 3 and stops at 4.
    if (s.number > upTo) break;
    s.install();
    // A partial entry is neither checked for gaps nor marked installed, and InstalledSubsystems
    // does not list it.
    if (s.partial) continue;
    const std::string gaps = GapsOf(s.number);
    if (!gaps.empty())
      throw std::runtime_error("subsystem " + std::to_string(s.number) +
                               " is installed and left unfilled: " + gaps);
    Subsystems::MarkInstalled(s.number);
    // A second install without UninstallClient in between runs the install functions again, but
    // the number stays listed once.
    if (std::find(Installed().begin(), Installed().end(), s.number) == Installed().end())
      Installed().push_back(s.number);
  }
  // The persistent scene and the screens' scene files name these whatever layers a test installs.
  RegisterAppComponents();
  RegisterCharacterComponents();
  RegisterFishingSessionComponents();
  RegisterFightComponents();
  RegisterInventoryComponents();
  RegisterUpgradeComponents();
  RegisterShopComponents();
  RegisterAquariumComponents();
  RegisterSocialComponents();
  RegisterProgressComponents();
  LogUnbound();
}

void InstallClient(int upTo) { InstallSubsystems(kSubsystems, upTo); }

void UninstallClient() {
  Subsystems::Reset();
  DispatchTable::UnbindAll();
  Installed().clear();
}

void ResetClientState() {
  UninstallClient();
  // The resets run for the whole table, also for subsystems above the last upTo.
  for (auto it = std::rbegin(kSubsystems); it != std::rend(kSubsystems); ++it) it->reset();
}

std::vector<int> InstalledSubsystems() { return Installed(); }
