/*
 * Loads queued fish models one after another, with a record list and an idle flag on AssetLoad for
 * each of the four queues. Drain copies the head record into the loader's fields, waits while
 * LoadFish places the model with the help of those fields, drops the record and starts the next
 * Drain. An empty queue leads to Complete, which closes the batch once the counts in the loader
 * and SharedObject2 agree. The screen therefore has to set its expected count or flag in
 * SharedObject2 as well as feed the queue.
 */
#include "app/assets/FishLoadQueues.h"

#include "app/assets/AssetLoad.h"
#include "app/assets/ModelLoading.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UILayout.h"

using engine::GameObject;
using engine::Log;

namespace FishLoadQueues {

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Lays the grid out at once and puts the scroll view holding it back to its start.
void RepositionGrid(GameObject* grid) {
  if (!grid) {
    Log::Warning("FishLoadQueues: the fish grid is gone");
    return;
  }
  if (auto* layout = grid->GetComponent<engine::UIWidgetContainer>()) layout->repositionNow = true;
  GameObject* scrollView = grid->parent();
  // The grid's direct parent is taken to be the scroll view, so an object inserted between the two
  // would end in this warning.
  if (!scrollView || !scrollView->SendMessage("ResetPosition")) {
    Log::Warning("FishLoadQueues: no scroll view holds " + grid->Path());
  }
}

void HidePlaceholder(const char* path) {
  if (GameObject* placeholder = GameObject::Find(path)) placeholder->SetActive(false);
}

// Returns a reference because Drain both tests and sets the flag. True means that no record of
// this queue is being loaded.
bool& IdleFlag(AssetLoad& loader, Queue queue) {
  switch (queue) {
    case Queue::Collection:
      return loader.m_LoaFishObj;
    case Queue::Aquarium:
      return loader.m_AquaFishLoad;
    case Queue::Stage:
      return loader.m_StageFishLoad;
    case Queue::StageIndexBook:
      break;
  }
  return loader.m_StageIndexFishLoad;
}

bool IsEmpty(const AssetLoad& loader, Queue queue) {
  switch (queue) {
    case Queue::Collection:
      return loader.m_CollectionObjDataList.empty();
    case Queue::Aquarium:
      return loader.m_AquaFishDataList.empty();
    case Queue::Stage:
      return loader.m_StageFishList.empty();
    case Queue::StageIndexBook:
      break;
  }
  return loader.m_StageIndexFishList.empty();
}

// Copies the head record into the loader's fields of the fish being loaded; its model file ("" for none).
std::string TakeHead(AssetLoad& loader, Queue queue) {
  // The queue must not be empty, since front() on an empty deque is undefined; Drain checks
  // IsEmpty first.
  switch (queue) {
    case Queue::Collection: {
      const AssetLoadCollectionFishData& head = loader.m_CollectionObjDataList.front();
      loader.m_Collected = head.m_Collected;
      loader.m_FishID = head.m_FishID;
      return head.m_ObjName;
    }
    case Queue::Aquarium: {
      const AquaFishData& head = loader.m_AquaFishDataList.front();
      loader.m_AquaFishName = head.m_FishFileName;
      loader.m_AquaFishSeq = head.m_FishSeq;
      loader.m_AquaFishHeight = head.m_FishHeight;
      loader.m_AquaPatten = head.m_AquaPatten;
      Log::Debug(" *1** check : m_FishAddIndex " + std::to_string(loader.m_FishAddIndex));
      return head.m_FishFileName;
    }
    case Queue::Stage: {
      const StageFishData& head = loader.m_StageFishList.front();
      loader.m_StageFishName = head.m_FishFileName;
      loader.m_StageMapIndex = head.m_MapIndex;
      loader.m_StageListIndex = head.m_ListIndex;
      return head.m_FishFileName;
    }
    case Queue::StageIndexBook:
      break;
  }
  const StageIndexFishData& head = loader.m_StageIndexFishList.front();
  loader.m_StageIndexBookFishID = head.m_FishID;
  loader.m_StageIndexBookCollected = head.m_Collected;
  loader.m_StageIndexBookCollectionIndex = head.m_CollectionIndex;
  // These records carry only an id, so the file name comes from the fish document. An id that is
  // not a number, or is unknown there, gives an empty name.
  const auto index = engine::TryParseInt32(head.m_FishID);
  const auto fish = index ? XmlDatabase::GetInstance()->GetFishInfo(*index) : nullptr;
  std::string fileName = fish ? fish->m_sFileName.value_or("") : std::string();
  // Nothing to load; the record still counts so the batch can finish.
  if (fileName.empty())
    Log::Warning("CheckStageIndexBookList: no fish model for the fish id " + head.m_FishID);
  return fileName;
}

// Drops the head record and counts it in its batch.
void DropHead(AssetLoad& loader, Queue queue, bool loaded) {
  // The collection counter also serves as the slot index that LoadFish passes to the book, so it
  // may advance only after the model has been placed.
  switch (queue) {
    case Queue::Collection:
      loader.m_CollectionObjDataList.pop_front();
      ++loader.m_CollectionFihsIndex;
      return;
    case Queue::Aquarium:
      loader.m_AquaFishDataList.pop_front();
      // A fish whose model did not come still counts as attempted, so the batch can finish.
      if (!loaded) ++loader.m_AquaMissingCount;
      ++loader.m_AquaIndex;
      return;
    case Queue::Stage:
      loader.m_StageFishList.pop_front();
      return;
    case Queue::StageIndexBook:
      loader.m_StageIndexFishList.pop_front();
      return;
  }
}

engine::Routine CompleteCollection(AssetLoad& loader) {
  SharedObject2& so = Session();
  // A queue can run dry before the screen has fed everything: with 12 fish expected and 10
  // processed, the batch stays open and a later drain closes it.
  if (!GameObject::Find("IndexBookSetFish") || so.m_CollectionFishCnt == 0 ||
      loader.m_CollectionFihsIndex != so.m_CollectionFishCnt) {
    co_return;
  }
  RepositionGrid(so.g_CollectionFishGrid.get());
  // Both counters are reset before the wait below. Another drain that finds the queue empty during
  // that pause then sees a count of 0 and does not finish the batch again.
  so.m_CollectionFishCnt = 0;
  loader.m_CollectionFihsIndex = 0;
  for (const IndexBookFishData& entry : loader.m_IndexBookFishDataList) {
    GameObject* fish = entry.m_FishObj.get();
    auto* animation = fish ? fish->GetComponent<engine::Animation>() : nullptr;
    if (animation) animation->Play(entry.m_FishName + "_fishswim");
  }
  co_await engine::WaitForSeconds(kIndexBookSettleSeconds);
  HidePlaceholder(kIndexBookPlaceholder);
  loader.m_IndexBookFishDataList.clear();
  loader.m_CheckIndexBook = false;
}

void CompleteAquarium(AssetLoad& loader) {
  SharedObject2& so = Session();
  // Loaded and missing models together must match the records dropped: 4 loaded and 1 missing make
  // 5, which equals m_AquaIndex after five records.
  const int attempted = static_cast<int>(loader.m_AquaFishObjList.size()) + loader.m_AquaMissingCount;
  if (!so.g_IsAquarium || attempted != loader.m_AquaIndex) return;
  for (const AquaFishAniData& entry : loader.m_AquaFishObjList) {
    GameObject* fish = entry.m_AquaFishObj.get();
    // A fish destroyed since it was loaded is skipped here, but its list entry has still counted
    // towards the total.
    if (!fish) continue;
    fish->SetActive(true);
    if (auto* animation = fish->GetComponent<engine::Animation>()) animation->Play();
  }
  loader.m_FishAddIndex = 1;
  loader.m_AquaIndex = 0;
  loader.m_AquaMissingCount = 0;
  loader.m_AquaFishObjList.clear();
  so.g_IsAquarium = false;
  loader.m_CheckAqua = false;
  // A model that could not be loaded never reached the last hand-over: the batch's end still
  // ends the aquarium's loading state, so the back key does not wait for ever.
  if (so.AquaFishLoading) so.AquaFishTotalLoading = true;
}

void CompleteStageIndexBook(AssetLoad& loader) {
  SharedObject2& so = Session();
  // Indexes start at 0, so with 8 fish expected the batch closes after the record with index 7.
  // The record with the highest index has to be queued last.
  if (loader.m_StageIndexBookCollectionIndex + 1 != so.g_StageIndexBookFishCnt) return;
  so.g_StageIndexBookFishCnt = 0;
  HidePlaceholder(kStageIndexBookPlaceholder);
  RepositionGrid(so.g_StageIndexBookFishGrid.get());
  so.g_StageIndexBook = false;
  loader.m_CheckStageIndexBook = false;
}

// This is a routine only because the collection book waits before it finishes; the other queues
// complete without yielding.
engine::Routine Complete(AssetLoad& loader, Queue queue) {
  switch (queue) {
    case Queue::Collection:
      co_await CompleteCollection(loader);
      co_return;
    case Queue::Aquarium:
      CompleteAquarium(loader);
      co_return;
    case Queue::Stage:
      // Stage records carry no batch count, so an empty queue is all it takes to finish.
      loader.m_CheckStage = false;
      co_return;
    case Queue::StageIndexBook:
      CompleteStageIndexBook(loader);
      co_return;
  }
}

}  // namespace

void SetCollectionFishData(AssetLoad& loader, const std::string& fishName, const std::string& collected,
                           const std::string& fishID) {
  loader.m_CollectionObjDataList.push_back({fishName, collected, fishID});
  loader.m_CheckIndexBook = true;
}

void SetAquaFishData(AssetLoad& loader, const std::string& fishFileName, const std::string& fishSeq,
                     const std::string& fishHeight, int aquaPatten) {
  // The record holds the height before the sequence, the reverse of the parameters. Both are
  // strings, so a mix-up would still compile.
  loader.m_AquaFishDataList.push_back({fishFileName, fishHeight, fishSeq, aquaPatten});
  loader.m_CheckAqua = true;
}

void SetStageFishData(AssetLoad& loader, int mapNum, int listIndex, const std::string& fishFileName) {
  loader.m_StageFishList.push_back({mapNum, listIndex, fishFileName});
  loader.m_CheckStage = true;
}

void SetStageFishIndexData(AssetLoad& loader, const std::string& collected, const std::string& fishID,
                           int collectionIndex) {
  // Here too the record's order differs from the parameters: the id comes before the collected
  // value.
  loader.m_StageIndexFishList.push_back({fishID, collected, collectionIndex});
  loader.m_CheckStageIndexBook = true;
}

engine::Routine Drain(AssetLoad& loader, Queue queue) {
  co_await engine::NextFrame();
  // Ending here loses nothing: the drain that is loading starts a successor, which picks up
  // whatever is queued by then.
  if (!IdleFlag(loader, queue)) co_return;
  if (IsEmpty(loader, queue)) {
    co_await Complete(loader, queue);
    co_return;
  }
  // Cleared before the next co_await, so no other drain can take the same head record while this
  // one is suspended.
  IdleFlag(loader, queue) = false;
  const std::string fileName = TakeHead(loader, queue);
  // LoadFish returns no result, so growth of the aquarium list is the sign that a model arrived.
  // DropHead uses the answer only for the aquarium queue.
  const std::size_t loadedBefore = loader.m_AquaFishObjList.size();
  // A record without a file name skips the load but is still dropped and counted below.
  if (!fileName.empty()) co_await ModelLoading::LoadFish(loader, fileName);
  co_await loader.LoadFishAniInIndexBookStage(fileName, nullptr);
  DropHead(loader, queue, loader.m_AquaFishObjList.size() > loadedBefore);
  // Must be set before the successor starts, as that drain would otherwise stop at its idle check
  // and the queue would stand still.
  IdleFlag(loader, queue) = true;
  if (queue == Queue::Aquarium) co_await engine::NextFrame();
  loader.StartCoroutine(Drain(loader, queue));
}

}  // namespace FishLoadQueues
