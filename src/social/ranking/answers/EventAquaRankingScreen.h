#pragma once
// The event aquarium's ranking popup, as the term-ranking answers hand it what it asked for.
// Until the popup is built the stand-in answers: each operation is logged once and counted.
#include <nlohmann/json.hpp>
#include <string>

class EventAquaRankingScreen {
 public:
  virtual ~EventAquaRankingScreen() = default;
  /// A "ranking_curr_ok" the popup asked for.
  virtual void TakeRanking(const nlohmann::json& answer);
  /// A "ranking_curr_prize_ok" the popup asked for.
  virtual void TakePrizes(const nlohmann::json& answer);
  /// A "ranking_prev_reward_ok" while the popup waits for it ("curr_yn"); the popup clears
  /// SharedObject2::g_EventAquaRanking.
  virtual void TakePrevReward(const std::string& currYn);

  /// The popup installed, or the stand-in.
  static EventAquaRankingScreen& Current();
  /// Installs the popup (null: the stand-in again). Main thread only.
  static void Install(EventAquaRankingScreen* screen);
};
