#include "app/models/FishLoadQueues.h"

#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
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
  m_AquaFishDataList.push_back({fishFileName, fishHeight, fishSeq, aquaPatten});
  m_CheckAqua = true;
}

void FishLoadQueues::SetStageFishData(int mapNum, int listIndex, const std::string& fishFileName) {
  m_StageFishList.push_back({mapNum, listIndex, fishFileName});
  m_CheckStage = true;
}

void FishLoadQueues::SetStageFishIndexData(const std::string& collected, const std::string& fishID,
                                           int collectionIndex) {
  m_StageIndexFishList.push_back({fishID, collected, collectionIndex});
  m_CheckStageIndexBook = true;
}

engine::Routine FishLoadQueues::CheckCollectionList() {
  co_await engine::NextFrame();
  if (!m_LoaFishObj) co_return;
  if (m_CollectionObjDataList.empty()) {
    co_await CompleteCollection();
    co_return;
  }
  m_LoaFishObj = false;
  const AssetLoadCollectionFishData head = m_CollectionObjDataList.front();
  m_Collected = head.m_Collected;
  m_FishID = head.m_FishID;
  co_await LoadFish(head.m_ObjName);
  co_await LoadFishAniInIndexBookStage(head.m_ObjName, nullptr);
  m_CollectionObjDataList.pop_front();
  ++m_CollectionFihsIndex;
  m_LoaFishObj = true;
  StartCoroutine(CheckCollectionList());
}

engine::Routine FishLoadQueues::CompleteCollection() {
  SharedObject2& so = Session();
  if (!GameObject::Find("IndexBookSetFish") || so.m_CollectionFishCnt == 0 ||
      m_CollectionFihsIndex != so.m_CollectionFishCnt) {
    co_return;
  }
  RepositionGrid(so.g_CollectionFishGrid.get());
  so.m_CollectionFishCnt = 0;
  m_CollectionFihsIndex = 0;
  for (const IndexBookFishData& entry : m_IndexBookFishDataList) {
    GameObject* fish = entry.m_FishObj.get();
    auto* animation = fish ? fish->GetComponent<engine::Animation>() : nullptr;
    if (animation) animation->Play(entry.m_FishName + "_fishswim");
  }
  co_await engine::WaitForSeconds(kIndexBookSettleSeconds);
  HidePlaceholder(kIndexBookPlaceholder);
  m_IndexBookFishDataList.clear();
  m_CheckIndexBook = false;
}

engine::Routine FishLoadQueues::CheckAquaFishList() {
  co_await engine::NextFrame();
  if (!m_AquaFishLoad) co_return;
  if (m_AquaFishDataList.empty()) {
    CompleteAquarium();
    co_return;
  }
  m_AquaFishLoad = false;
  const AquaFishData head = m_AquaFishDataList.front();
  m_AquaFishName = head.m_FishFileName;
  m_AquaFishSeq = head.m_FishSeq;
  m_AquaFishHeight = head.m_FishHeight;
  m_AquaPatten = head.m_AquaPatten;
  Log::Debug(" *1** check : m_FishAddIndex " + std::to_string(m_FishAddIndex));
  const std::size_t loadedBefore = m_AquaFishObjList.size();
  co_await LoadFish(head.m_FishFileName);
  co_await LoadFishAniInIndexBookStage(head.m_FishFileName, nullptr);
  // A fish whose model did not come still counts as attempted, so the batch can finish.
  if (m_AquaFishObjList.size() == loadedBefore) ++m_AquaMissingCount;
  m_AquaFishDataList.pop_front();
  ++m_AquaIndex;
  m_AquaFishLoad = true;
  co_await engine::NextFrame();
  StartCoroutine(CheckAquaFishList());
}

void FishLoadQueues::CompleteAquarium() {
  SharedObject2& so = Session();
  const int attempted = static_cast<int>(m_AquaFishObjList.size()) + m_AquaMissingCount;
  if (!so.g_IsAquarium || attempted != m_AquaIndex) return;
  for (const AquaFishAniData& entry : m_AquaFishObjList) {
    GameObject* fish = entry.m_AquaFishObj.get();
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

engine::Routine FishLoadQueues::CheckStageFishList() {
  co_await engine::NextFrame();
  if (!m_StageFishLoad) co_return;
  if (m_StageFishList.empty()) {
    m_CheckStage = false;
    co_return;
  }
  m_StageFishLoad = false;
  const StageFishData head = m_StageFishList.front();
  m_StageFishName = head.m_FishFileName;
  m_StageMapIndex = head.m_MapIndex;
  m_StageListIndex = head.m_ListIndex;
  co_await LoadFish(head.m_FishFileName);
  co_await LoadFishAniInIndexBookStage(head.m_FishFileName, nullptr);
  m_StageFishList.pop_front();
  m_StageFishLoad = true;
  StartCoroutine(CheckStageFishList());
}

engine::Routine FishLoadQueues::CheckStageIndexBookList() {
  co_await engine::NextFrame();
  if (!m_StageIndexFishLoad) co_return;
  if (m_StageIndexFishList.empty()) {
    CompleteStageIndexBook();
    co_return;
  }
  m_StageIndexFishLoad = false;
  const StageIndexFishData head = m_StageIndexFishList.front();
  m_StageIndexBookFishID = head.m_FishID;
  m_StageIndexBookCollected = head.m_Collected;
  m_StageIndexBookCollectionIndex = head.m_CollectionIndex;
  const auto index = engine::TryParseInt32(head.m_FishID);
  const std::string fileName = index ? Subsystems::Get<IGameData>().FishFileName(*index) : std::string();
  if (fileName.empty()) {
    // Nothing to load; the record still counts so the batch can finish.
    Log::Warning("CheckStageIndexBookList: no fish model for the fish id " + head.m_FishID);
  } else {
    co_await LoadFish(fileName);
  }
  co_await LoadFishAniInIndexBookStage(fileName, nullptr);
  m_StageIndexFishList.pop_front();
  m_StageIndexFishLoad = true;
  StartCoroutine(CheckStageIndexBookList());
}

void FishLoadQueues::CompleteStageIndexBook() {
  SharedObject2& so = Session();
  if (m_StageIndexBookCollectionIndex + 1 != so.g_StageIndexBookFishCnt) return;
  so.g_StageIndexBookFishCnt = 0;
  HidePlaceholder(kStageIndexBookPlaceholder);
  RepositionGrid(so.g_StageIndexBookFishGrid.get());
  so.g_StageIndexBook = false;
  m_CheckStageIndexBook = false;
}
