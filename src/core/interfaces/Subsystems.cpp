#include "core/interfaces/Subsystems.h"

#include <map>
#include <set>

#include "core/interfaces/AskingScreens.h"
#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IAquarium.h"
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/ICasting.h"
#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/ICharacterModel.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/ICollectionBook.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/IFishSale.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/IInventoryGrid.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/IKitRequests.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/IMyItemReplies.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IRaids.h"
#include "core/interfaces/IReel.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/ISavedLanguage.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/IStagePanel.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/IUpgrade.h"
#include "platform/Log.h"

// Turns a list of interface types into run-time answers: each fold expands to one step per
// interface, left to right, so results follow the list's order. Subsystems names it a friend
// because the slot helpers it calls are private.
template <class... I>
struct SubsystemList {
  // A `subsystem` of 0 matches every interface, which is how Unbound() asks for all. A slot given
  // out by InstallLive does not count as empty, even while no component is bound to it.
  static std::vector<std::string_view> Unbound(int subsystem) {
    std::vector<std::string_view> names;
    (Subsystems::AddIfEmpty<I>(names, subsystem), ...);
    return names;
  }
  // The fold has no early exit; a match overwrites `found` and the remaining names are still
  // compared. "ISocial" gives 12, and a name not in the list leaves 0.
  static int SubsystemOf(std::string_view name) {
    int found = 0;
    ((name == I::kName ? (found = I::kSubsystem) : 0), ...);
    return found;
  }
  // Drops the registry's share of each implementation, in list order. An object that fills several
  // slots lives at least until the last of them is emptied.
  static void Reset() { (Subsystems::Empty<I>(), ...); }
};

namespace {

// Every slot, lowest subsystem first.
using All = SubsystemList<IGameData, IScenes, IAssetLoading, IFeedback, ISavedLanguage, ICharacterRequests,
                          IKitRequests, ICharacterFacts, ICharacterModel, IFishingScene, IFishingSceneObjects,
                          IFishingPopups, IFishingState, ICasting, IFishSale, IFloats, IStagePanel, IReel,
                          IFightingFish, IFightDisplay, IFightSkills, IAfterFight, IMyInfoScreen,
                          IMyItemReplies, IInventoryGrid, IItemDetailPopup, IIngameItemPopup, IUpgrade, IShop,
                          IAquarium, ISocial, ITutorial, IQuests, IRewards, IRaids, ICollectionBook>;

// The operations stand-ins answered, with their counts.
std::map<std::string, long, std::less<>>& Calls() {
  // The transparent comparator lets LogUnboundCall search with a string_view without building a
  // string for each repeated call.
  static std::map<std::string, long, std::less<>> calls;
  return calls;
}

std::set<int>& InstalledSubsystems() {
  static std::set<int> installed;
  return installed;
}

}  // namespace

std::vector<std::string_view> Subsystems::Unbound() { return All::Unbound(0); }

std::vector<std::string_view> Subsystems::UnboundOf(int subsystem) { return All::Unbound(subsystem); }

int Subsystems::SubsystemOf(std::string_view name) { return All::SubsystemOf(name); }

// Marking the same subsystem twice changes nothing, since the numbers are kept in a set.
void Subsystems::MarkInstalled(int subsystem) { InstalledSubsystems().insert(subsystem); }

bool Subsystems::IsSubsystemInstalled(int subsystem) { return InstalledSubsystems().contains(subsystem); }

void Subsystems::Reset() {
  All::Reset();
  AskingScreens::Reset();
  Calls().clear();
  InstalledSubsystems().clear();
}

std::logic_error Subsystems::UnfilledSlot(std::string_view name, int subsystem) {
  return std::logic_error(std::string(name) + ": subsystem " + std::to_string(subsystem) +
                          " is installed and left it unfilled");
}

std::logic_error Subsystems::NotImplemented(std::string_view operation) {
  return std::logic_error(std::string(operation) + ": its implementation does not answer it");
}

// Three calls of one operation leave one debug line and a count of 3. Skipped adds " (no <where>)"
// to the name for live slots, so those calls are counted under a key of their own.
void Subsystems::LogUnboundCall(std::string_view operation) {
  auto it = Calls().find(operation);
  if (it != Calls().end()) {
    ++it->second;
    return;
  }
  Calls().emplace(std::string(operation), 1);
  // The run's end counts every stand-in call at warning (LogStandInCalls); the first is a trace.
  engine::Log::Debug(std::string(operation) + ": not available yet; skipped");
}

// Copies the counts out, so the result stays valid after a Reset. The map's ordering gives the
// sorting by name.
std::vector<Subsystems::StandInCall> Subsystems::StandInCalls() {
  std::vector<StandInCall> calls;
  for (const auto& [operation, count] : Calls()) calls.push_back({operation, count});
  return calls;
}

void Subsystems::LogStandInCalls() {
  for (const StandInCall& call : StandInCalls())
    engine::Log::Warning(call.operation + ": answered by a stand-in " + std::to_string(call.count) +
                         (call.count == 1 ? " time" : " times"));
}
