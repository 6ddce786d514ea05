#pragma once
// Fills ICollectionBook: the list request, and the loader's hand-overs passed on to the open
// book's IndexBookSetFish (a model that comes after the book was left is dropped).
#include "core/interfaces/ICollectionBook.h"

class CollectionBook final : public ICollectionBook {
 public:
  void SendIndexBook() override;
  void PlayAnimationIndexBookFish() override;
  void SetIndexBookFish(engine::GameObject& fish, int index, const std::string& fileName,
                        const std::string& collected, const std::string& fishID) override;
  void SetIndexBookDetailFish(const std::string& fileName, engine::GameObject& fish) override;
  void AddIndexFishComp(engine::GameObject& cell, const std::string& fishID,
                        const std::string& collected) override;
};
