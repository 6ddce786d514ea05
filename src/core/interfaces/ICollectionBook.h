#pragma once
// What the lower layers may ask of the collection book.
// Filled by subsystem 13; changed only by it.
#include <string>

#include "platform/GameObject.h"

class ICollectionBook {
 public:
  static constexpr const char* kName = "ICollectionBook";
  static constexpr int kSubsystem = 13;
  virtual ~ICollectionBook() = default;

  /// Asks for the collection book's list. Nothing when unavailable.
  virtual void SendIndexBook() = 0;
  /// Plays the swimming clip of every fish shown in the collection book. Nothing when unavailable.
  virtual void PlayAnimationIndexBookFish() = 0;
  /// Places a loaded fish in cell `index` of the collection book ("IndexBookSetFish"). Nothing
  /// when unavailable.
  virtual void SetIndexBookFish(engine::GameObject& fish, int index, const std::string& fileName,
                                const std::string& collected, const std::string& fishID) = 0;
  /// Places a loaded fish in the collection book's detail view. Nothing when unavailable.
  virtual void SetIndexBookDetailFish(const std::string& fileName, engine::GameObject& fish) = 0;

  /// Makes `cell` of the stage-select screen's collection popup show the details of fish `fishID`
  /// (collected "Y" or "N") when pressed. Nothing when unavailable.
  virtual void AddIndexFishComp(engine::GameObject& cell, const std::string& fishID,
                                const std::string& collected) = 0;

  /// What an empty slot answers while subsystem 13 is not installed: logs each operation once
  /// and returns its default.
  static ICollectionBook& StandIn();
};
