/*
 * Takes the collection book's calls and only logs them: no list is requested, and fish handed over
 * are neither placed nor animated.
 */
#include "core/interfaces/ICollectionBook.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForCollectionBook final : public ICollectionBook {
 public:
  void SendIndexBook() override { Subsystems::LogUnboundCall("ICollectionBook.SendIndexBook"); }
  void PlayAnimationIndexBookFish() override {
    Subsystems::LogUnboundCall("ICollectionBook.PlayAnimationIndexBookFish");
  }
  // The fish is passed by reference and not touched, so it stays where the loader left it,
  // whatever cell index is given.
  void SetIndexBookFish(engine::GameObject&, int, const std::string&, const std::string&,
                        const std::string&) override {
    Subsystems::LogUnboundCall("ICollectionBook.SetIndexBookFish");
  }
  void SetIndexBookDetailFish(const std::string&, engine::GameObject&) override {
    Subsystems::LogUnboundCall("ICollectionBook.SetIndexBookDetailFish");
  }
  // The cell gets no fish id or caught mark, whether the text is "Y" or "N".
  void AddIndexFishComp(engine::GameObject&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("ICollectionBook.AddIndexFishComp");
  }
};

}  // namespace

ICollectionBook& ICollectionBook::StandIn() {
  static StandInForCollectionBook standIn;
  return standIn;
}
