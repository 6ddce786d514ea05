/*
 * Runs four fish queues through one coroutine, Drain. It copies the head record into member
 * fields, awaits the loads, drops the record and starts the next Drain; on an empty queue it calls
 * Complete instead. The finishing steps of the two books and the aquarium do their work only when
 * the batch's numbers match, so a queue that runs dry early does not end its batch. Each queue has
 * its own idle flag, so records of one queue load in turn while different queues may overlap.
 */
#include "app/models/FishLoadQueues.h"

#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UILayout.h"

using engine::GameObject;
using engine::Log;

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
  if (!scrollView || !scrollView->SendMessage("ResetPosition")) {
    Log::Warning("FishLoadQueues: no scroll view holds " + grid->Path());
  }
}

void HidePlaceholder(const char* path) {
  if (GameObject* placeholder = GameObject::Find(path)) placeholder->SetActive(false);
}

}  // namespace

void FishLoadQueues::SetCollectionFishData(const std::string& fishName, const std::string& collected,
                                           const std::string& fishID) {
  m_CollectionObjDataList.push_back({fishName, collected, fishID});
  m_CheckIndexBook = true;
}

void FishLoadQueues::SetAquaFishData(const std::string& fishFileName, const std::string& fishSeq,
                                     const std::string& fishHeight, int aquaPatten) {
  // The record holds the height before the sequence, the reverse of the parameters. Both are
  // strings, so a swap would still compile.
  m_AquaFishDataList.push_back({fishFileName, fishHeight, fishSeq, aquaPatten});
  m_CheckAqua = true;
}

void FishLoadQueues::SetStageFishData(int mapNum, int listIndex, const std::string& fishFileName) {
  m_StageFishList.push_back({mapNum, listIndex, fishFileName});
  m_CheckStage = true;
}

void FishLoadQueues::SetStageFishIndexData(const std::string& collected, const std::string& fishID,
                                           int collectionIndex) {
  // Here too the order differs from the parameters: the record starts with the fish id, then the
  // collected text.
  m_StageIndexFishList.push_back({fishID, collected, collectionIndex});
  m_CheckStageIndexBook = true;
}

engine::Routine FishLoadQueues::Drain(Queue queue) {
  // The frame's delay lets records appended later in the starting frame be in the queue before it
  // is looked at.
  co_await engine::NextFrame();
  // Ending here loses nothing: the drain that is loading starts a successor, which picks up the
  // remaining records.
  if (!IdleFlag(queue)) co_return;
  // The chain of drains ends at an empty queue, so records appended after this wait until a
  // starter is called again.
  if (IsEmpty(queue)) {
    co_await Complete(queue);
    co_return;
  }
  // Nothing is awaited between the idle test and this line, so two drains cannot both take the
  // same head record.
  IdleFlag(queue) = false;
  const std::string fileName = TakeHead(queue);
  // A longer list after the load is the sign that an aquarium model arrived; DropHead uses it for
  // the aquarium queue only.
  const std::size_t loadedBefore = m_AquaFishObjList.size();
  if (!fileName.empty()) co_await LoadFish(fileName);
  co_await LoadFishAniInIndexBookStage(fileName, nullptr);
  DropHead(queue, m_AquaFishObjList.size() > loadedBefore);
  // Must be set before the next drain starts, or that drain would take this one for still loading
  // and end, and the queue would stop. In the aquarium's extra frame a drain from another starter
  // may take the next record first; the one started here then ends at the idle test.
  IdleFlag(queue) = true;
  if (queue == Queue::Aquarium) co_await engine::NextFrame();
  StartCoroutine(Drain(queue));
}

// Returns a reference so that Drain can both test and set the flag. StageIndexBook leaves the
// switch for the last return, which gives every path a value.
bool& FishLoadQueues::IdleFlag(Queue queue) {
  switch (queue) {
    case Queue::Collection:
      return m_LoaFishObj;
    case Queue::Aquarium:
      return m_AquaFishLoad;
    case Queue::Stage:
      return m_StageFishLoad;
    case Queue::StageIndexBook:
      break;
  }
  return m_StageIndexFishLoad;
}

bool FishLoadQueues::IsEmpty(Queue queue) const {
  switch (queue) {
    case Queue::Collection:
      return m_CollectionObjDataList.empty();
    case Queue::Aquarium:
      return m_AquaFishDataList.empty();
    case Queue::Stage:
      return m_StageFishList.empty();
    case Queue::StageIndexBook:
      break;
  }
  return m_StageIndexFishList.empty();
}

// Requires a non-empty queue, which Drain has checked. The record stays in place until DropHead,
// so the queue does not look empty while its last fish is loading.
std::string FishLoadQueues::TakeHead(Queue queue) {
  switch (queue) {
    case Queue::Collection: {
      const AssetLoadCollectionFishData& head = m_CollectionObjDataList.front();
      m_Collected = head.m_Collected;
      m_FishID = head.m_FishID;
      return head.m_ObjName;
    }
    case Queue::Aquarium: {
      const AquaFishData& head = m_AquaFishDataList.front();
      m_AquaFishName = head.m_FishFileName;
      m_AquaFishSeq = head.m_FishSeq;
      m_AquaFishHeight = head.m_FishHeight;
      m_AquaPatten = head.m_AquaPatten;
      Log::Debug(" *1** check : m_FishAddIndex " + std::to_string(m_FishAddIndex));
      return head.m_FishFileName;
    }
    case Queue::Stage: {
      const StageFishData& head = m_StageFishList.front();
      m_StageFishName = head.m_FishFileName;
      m_StageMapIndex = head.m_MapIndex;
      m_StageListIndex = head.m_ListIndex;
      return head.m_FishFileName;
    }
    case Queue::StageIndexBook:
      break;
  }
  const StageIndexFishData& head = m_StageIndexFishList.front();
  m_StageIndexBookFishID = head.m_FishID;
  m_StageIndexBookCollected = head.m_Collected;
  m_StageIndexBookCollectionIndex = head.m_CollectionIndex;
  // This record carries an id and no file name, so the name is looked up in the XML data. An id
  // that is not a number, an unknown fish and a fish without a file name all end as "", for which
  // Drain skips LoadFish.
  const auto index = engine::TryParseInt32(head.m_FishID);
  const auto fish = index ? XmlDatabase::GetInstance()->GetFishInfo(*index) : nullptr;
  std::string fileName = fish ? engine::TextOrEmpty(fish->m_sFileName) : std::string();
  // Nothing to load; the record still counts so the batch can finish.
  if (fileName.empty())
    Log::Warning("CheckStageIndexBookList: no fish model for the fish id " + head.m_FishID);
  return fileName;
}

// Only the collection and aquarium queues keep a running count. The stage queue needs none, and
// the stage's collection book compares the index of its last record instead.
void FishLoadQueues::DropHead(Queue queue, bool loaded) {
  switch (queue) {
    case Queue::Collection:
      m_CollectionObjDataList.pop_front();
      ++m_CollectionFihsIndex;
      return;
    case Queue::Aquarium:
      m_AquaFishDataList.pop_front();
      // A fish whose model did not come still counts as attempted, so the batch can finish.
      if (!loaded) ++m_AquaMissingCount;
      ++m_AquaIndex;
      return;
    case Queue::Stage:
      m_StageFishList.pop_front();
      return;
    case Queue::StageIndexBook:
      m_StageIndexFishList.pop_front();
      return;
  }
}

engine::Routine FishLoadQueues::Complete(Queue queue) {
  switch (queue) {
    case Queue::Collection:
      co_await CompleteCollection();
      co_return;
    case Queue::Aquarium:
      CompleteAquarium();
      co_return;
    case Queue::Stage:
      // There is no batch size to compare here: an empty queue is enough to finish.
      m_CheckStage = false;
      co_return;
    case Queue::StageIndexBook:
      CompleteStageIndexBook();
      co_return;
  }
}

engine::Routine FishLoadQueues::CompleteCollection() {
  SharedObject2& so = Session();
  // The queue can run dry while its feeder is still adding. With 12 fish announced and 5 dropped,
  // 5 differs from 12 and nothing happens; a later drain finishes the batch once the count reaches
  // 12.
  if (!GameObject::Find("IndexBookSetFish") || so.m_CollectionFishCnt == 0 ||
      m_CollectionFihsIndex != so.m_CollectionFishCnt) {
    co_return;
  }
  RepositionGrid(so.g_CollectionFishGrid.get());
  // Zeroed before the wait below, so another drain that finds the queue empty during that second
  // stops at the zero test and does not finish the batch twice.
  so.m_CollectionFishCnt = 0;
  m_CollectionFihsIndex = 0;
  for (const IndexBookFishData& entry : m_IndexBookFishDataList) {
    GameObject* fish = entry.m_FishObj.get();
    auto* animation = fish ? fish->GetComponent<engine::Animation>() : nullptr;
    // The clip name is built from the fish name: "carp" plays "carp_fishswim".
    if (animation) animation->Play(entry.m_FishName + "_fishswim");
  }
  co_await engine::WaitForSeconds(kIndexBookSettleSeconds);
  HidePlaceholder(kIndexBookPlaceholder);
  m_IndexBookFishDataList.clear();
  m_CheckIndexBook = false;
}

void FishLoadQueues::CompleteAquarium() {
  SharedObject2& so = Session();
  // Loaded and missing models together must equal the records dropped: with 10 dropped, 8 models
  // in the list and 2 missing, 8 + 2 = 10 and the batch is finished.
  const int attempted = static_cast<int>(m_AquaFishObjList.size()) + m_AquaMissingCount;
  if (!so.g_IsAquarium || attempted != m_AquaIndex) return;
  for (const AquaFishAniData& entry : m_AquaFishObjList) {
    GameObject* fish = entry.m_AquaFishObj.get();
    // A fish whose object is gone is skipped here, though its entry still counted in the sum
    // above.
    if (!fish) continue;
    fish->SetActive(true);
    if (auto* animation = fish->GetComponent<engine::Animation>()) animation->Play();
  }
  m_FishAddIndex = 1;
  m_AquaIndex = 0;
  m_AquaMissingCount = 0;
  m_AquaFishObjList.clear();
  so.g_IsAquarium = false;
  m_CheckAqua = false;
}

void FishLoadQueues::CompleteStageIndexBook() {
  SharedObject2& so = Session();
  // The index is that of the last record taken and starts at 0: in a batch of 12 it must be 11, as
  // 11 + 1 = 12. The feeder therefore has to append the highest index last.
  if (m_StageIndexBookCollectionIndex + 1 != so.g_StageIndexBookFishCnt) return;
  so.g_StageIndexBookFishCnt = 0;
  HidePlaceholder(kStageIndexBookPlaceholder);
  RepositionGrid(so.g_StageIndexBookFishGrid.get());
  so.g_StageIndexBook = false;
  m_CheckStageIndexBook = false;
}
