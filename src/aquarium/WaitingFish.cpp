#include "aquarium/WaitingFish.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

std::string& LastSent() {
  static std::string seq;
  return seq;
}

void End() {
  SharedObject2& so = Session();
  so.AddToAquaFail = false;
  so.AddToAquaFailFish.clear();
}

}  // namespace

WaitingFish::State WaitingFish::Current() {
  const SharedObject2& so = Session();
  if (so.AddToAquaFail) return so.AddToAquaFailFish.empty() ? State::Placing : State::TankFull;
  return so.AddToAquaFailFish.empty() ? State::None : State::Pending;
}

const std::string& WaitingFish::Seq() { return Session().AddToAquaFailFish; }

void WaitingFish::Sent(const std::string& seq) { LastSent() = seq; }

void WaitingFish::Refused(const std::optional<std::string>& requested) {
  // The refused request names its fish; the current catch may be another one by now (in the
  // aquarium it is the fish just sold).
  std::string seq = requested && !requested->empty() ? *requested : LastSent();
  if (seq.empty())
    engine::Log::Warning("add_to_aquarium_fail: no request names the refused fish; none waits");
  Session().AddToAquaFailFish = std::move(seq);
}

void WaitingFish::PopupClosed() { Session().AddToAquaFail = false; }

void WaitingFish::Kept(bool inAquarium) {
  SharedObject2& so = Session();
  if (inAquarium) so.AddToAquaFail = false;
  so.AddToAquaFailFish.clear();
}

bool WaitingFish::Sold(bool bySellButton, bool tutorial, const std::optional<std::string>& soldSeq) {
  bool placing = false;
  if (Current() == State::TankFull) {
    // The result screen's sell button sells the refused catch itself: no room is made.
    const bool itself = soldSeq && *soldSeq == Seq();
    if (bySellButton && !itself) {
      AquariumPackets::SendFailFishToAquarium();
      placing = true;
    } else {
      End();
    }
  }
  if (!tutorial) Session().AddToAquaFailFish.clear();
  return placing;
}

bool WaitingFish::SendToBoughtTank() {
  if (Seq().empty()) return false;
  AquariumPackets::SendFailFishToAquarium();
  return true;
}

void WaitingFish::ResetForTests() { LastSent().clear(); }
