/*
 * Keeps one installed screen for the whole program and falls back to a plain base object, whose
 * three operations do nothing but log the unbound call.
 */
#include "social/ranking/answers/EventAquaRankingScreen.h"

#include "core/interfaces/Subsystems.h"

namespace {
EventAquaRankingScreen* installed = nullptr;
}  // namespace

void EventAquaRankingScreen::TakeRanking(const nlohmann::json&) {
  Subsystems::LogUnboundCall("EventAquaRanking.TakeRanking");
}

void EventAquaRankingScreen::TakePrizes(const nlohmann::json&) {
  Subsystems::LogUnboundCall("EventAquaRanking.TakePrizes");
}

void EventAquaRankingScreen::TakePrevReward(const std::string&) {
  Subsystems::LogUnboundCall("EventAquaRanking.TakePrevReward");
}

EventAquaRankingScreen& EventAquaRankingScreen::Current() {
  static EventAquaRankingScreen standIn;
  return installed ? *installed : standIn;
}

// The pointer is kept without ownership: pass null here before the installed screen is destroyed,
// or Current() returns a dead object.
void EventAquaRankingScreen::Install(EventAquaRankingScreen* screen) { installed = screen; }
