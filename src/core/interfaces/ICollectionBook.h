#pragma once
// What the lower layers may ask of the collection book.
// Filled by subsystem 13; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

class ICollectionBook {
 public:
  static constexpr const char* kName = "ICollectionBook";
  static constexpr int kSubsystem = 13;
  virtual ~ICollectionBook() = default;

  /// Asks for the collection book's list. Nothing when unavailable.
  virtual void SendIndexBook() { Subsystems::Skipped(this, "ICollectionBook.SendIndexBook"); }
  /// Plays the swimming clip of every fish shown in the collection book. Nothing when unavailable.
  virtual void PlayAnimationIndexBookFish() {
    Subsystems::Skipped(this, "ICollectionBook.PlayAnimationIndexBookFish");
  }
  /// Places a loaded fish in cell `index` of the collection book ("IndexBookSetFish"). Nothing
  /// when unavailable.
  virtual void SetIndexBookFish(engine::GameObject& fish, int index, const std::string& fileName,
                                const std::string& collected, const std::string& fishID) {
    Subsystems::Skipped(this, "ICollectionBook.SetIndexBookFish", fish, index, fileName, collected, fishID);
  }
  /// Places a loaded fish in the collection book's detail view. Nothing when unavailable.
  virtual void SetIndexBookDetailFish(const std::string& fileName, engine::GameObject& fish) {
    Subsystems::Skipped(this, "ICollectionBook.SetIndexBookDetailFish", fileName, fish);
  }

  /// Marks `cell` of the stage-select screen's collection popup with its fish `fishID` and whether
  /// it was caught ("Y" or "N"). Nothing when unavailable.
  virtual void AddIndexFishComp(engine::GameObject& cell, const std::string& fishID,
                                const std::string& collected) {
    Subsystems::Skipped(this, "ICollectionBook.AddIndexFishComp", cell, fishID, collected);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static ICollectionBook& StandIn() { return Subsystems::StandIn<ICollectionBook>(); }
};
