/*
 * Passes the ICollectionBook calls on, either to CollectionPackets or to the IndexBookSetFish that
 * Find returns at that moment. The book is looked up anew for each call that needs it and no
 * pointer is kept, since a model may arrive after the book has gone.
 */
#include "progress/collection/CollectionBook.h"

#include "platform/Log.h"
#include "progress/collection/CollectionPackets.h"
#include "progress/collection/fishlist/IndexBookSetFish.h"
#include "progress/collection/fishlist/indexFishComp.h"

namespace {

// Null means that `fish` has already been given to Destroy, so a caller must not use the model
// after a null result.
IndexBookSetFish* OpenBook(engine::GameObject& fish) {
  IndexBookSetFish* book = IndexBookSetFish::Find();
  if (!book) {
    engine::Log::Debug("collection book: " + fish.name() + " came after the book was left; dropped");
    engine::Destroy(&fish);
  }
  return book;
}

}  // namespace

void CollectionBook::SendIndexBook() { CollectionPackets::SendIndexBook(); }

void CollectionBook::PlayAnimationIndexBookFish() {
  if (IndexBookSetFish* book = IndexBookSetFish::Find()) book->PlayAnimationIndexBookFish();
}

void CollectionBook::SetIndexBookFish(engine::GameObject& fish, int index, const std::string& fileName,
                                      const std::string& collected, const std::string& fishID) {
  if (IndexBookSetFish* book = OpenBook(fish))
    book->SetIndexBookFish(fish, index, fileName, collected, fishID);
}

void CollectionBook::SetIndexBookDetailFish(const std::string& fileName, engine::GameObject& fish) {
  if (IndexBookSetFish* book = OpenBook(fish)) book->SetIndexBookDetailFish(fileName, fish);
}

void CollectionBook::AddIndexFishComp(engine::GameObject& cell, const std::string& fishID,
                                      const std::string& collected) {
  // Reusing a component already on the cell means a refill overwrites its values instead of adding
  // a second indexFishComp.
  auto* comp = cell.GetOrAddComponent<indexFishComp>();
  comp->id = fishID;
  comp->collect = collected;
}
