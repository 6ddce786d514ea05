#include "core/interfaces/Subsystems.h"

#include <set>

#include "core/interfaces/IApp.h"
#include "core/interfaces/IAquarium.h"
#include "core/interfaces/ICharacter.h"
#include "core/interfaces/IFight.h"
#include "core/interfaces/IFishingSession.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/IInventory.h"
#include "core/interfaces/IProgress.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/IUpgrade.h"
#include "platform/Log.h"

template <class... I>
struct SubsystemList {
  static std::vector<std::string_view> Unbound() {
    std::vector<std::string_view> names;
    (Subsystems::AddIfEmpty<I>(names), ...);
    return names;
  }
  static void Reset() { (Subsystems::Empty<I>(), ...); }
};

namespace {

// Every slot, lowest subsystem first.
using All = SubsystemList<IGameData, IApp, ICharacter, IFishingSession, IFight, IInventory, IUpgrade, IShop,
                          IAquarium, ISocial, IProgress>;

std::set<std::string, std::less<>>& Logged() {
  static std::set<std::string, std::less<>> logged;
  return logged;
}

}  // namespace

std::vector<std::string_view> Subsystems::Unbound() { return All::Unbound(); }

void Subsystems::Reset() {
  All::Reset();
  Logged().clear();
}

void Subsystems::LogUnboundCall(std::string_view operation) {
  // Looked up before inserting: a repeat, the common case, allocates nothing.
  auto& logged = Logged();
  if (logged.contains(operation) || !logged.emplace(operation).second) return;
  engine::Log::Warning(std::string(operation) + ": not available yet; skipped");
}
