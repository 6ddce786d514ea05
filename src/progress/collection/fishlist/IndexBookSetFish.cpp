/*
 * Puts loaded fish models into the book's fish list and into the fish information popup. The list
 * is built two fish to a row: an even index creates a row and keeps it in m_Fish2, and the odd
 * index after it fills the right half of that row, so models have to arrive in index order. The
 * grid, the collection id and the fish count come from SharedObject2 and must be set before the
 * first model is placed. A model that finds no cell or holder is destroyed.
 */
#include "progress/collection/fishlist/IndexBookSetFish.h"

#include "app/assets/ModelLoading.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "data/tables/HidenCollectionTable.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/session/stageselect/StageFishModel.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "progress/collection/fishlist/indexFishComp.h"

using engine::GameObject;

namespace {

constexpr const char* kRow = "2D/Prefebs/ScrollFishList";
constexpr const char* kDetailHolder = "Camera/IndexAnchor/PopupFishInfo/PanelFishImage/Cube";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Rows are named from the 1-based fish number, so index 4 makes "_5". Null when the grid, the
// template or the instance is lacking; the caller then drops the fish.
GameObject* NewRow(int index) {
  GameObject* grid = Session().g_CollectionFishGrid.get();
  if (!grid) {
    engine::Log::Warning("SetIndexBookFish: the fish grid is gone; fish " + std::to_string(index + 1) +
                         " is dropped");
    return nullptr;
  }
  const engine::Template tmpl = engine::LoadTemplate(kRow);
  GameObject* row = tmpl ? engine::Instantiate(tmpl, grid, "_" + std::to_string(index + 1)) : nullptr;
  if (!row) return nullptr;
  row->transform.SetLocalScale({1, 1, 1});
  row->transform.SetLocalPosition({0, 0, 0});
  return row;
}

// The secret text wins over the table. An id that is not a number, or that the fish table lacks,
// gives an empty name.
std::string ShownName(const std::string& fishID, bool secret) {
  if (secret) return CConvertKorean::GetText("93");
  const auto number = engine::TryParseInt32(fishID);
  const auto fish = number ? XmlDatabase::GetInstance()->GetFishInfo(*number) : nullptr;
  return fish ? fish->m_sKName.value_or("") : std::string();
}

}  // namespace

IndexBookSetFish* IndexBookSetFish::Find() {
  GameObject* obj = GameObject::Find("IndexBookSetFish");
  return obj ? obj->GetComponent<IndexBookSetFish>() : nullptr;
}

void IndexBookSetFish::Start() { Session().IndexBookSelectObj = "col_000"; }

void IndexBookSetFish::Update() {
  // The list holds weak references, so a model destroyed since it was listed reads as null and is
  // passed over.
  for (const FishData& fish : m_IndexBookFishList) {
    GameObject* model = fish.m_FishObj.get();
    if (model && model->transform.localScale() != engine::Vector3::One())
      model->transform.SetLocalScale(engine::Vector3::One());
  }
}

void IndexBookSetFish::SetIndexBookFish(GameObject& indexBookFish, int collectionIndex,
                                        const std::string& fishName, const std::string& collected,
                                        const std::string& fishID) {
  SharedObject2& so = Session();
  m_IndexBookFishList.push_back({fishName, &indexBookFish});
  // Both conditions are needed: a caught fish of a hidden collection shows its real name.
  const bool secret = HidenCollectionTable::IsHidenCollection(so.g_CollectionID) && collected == "N";
  const bool left = collectionIndex % 2 == 0;
  // Index 4 creates a row and fills "Button1"; index 5 reuses it for "Button2". If the row could
  // not be made, m_Fish2 is null and the right-hand fish is dropped as well.
  if (left) m_Fish2 = NewRow(collectionIndex);
  GameObject* row = m_Fish2.get();
  const std::string side = left ? "1" : "2";
  GameObject* cell = row ? scenelookup::Required(*row, "Button" + side) : nullptr;
  GameObject* holder = cell ? scenelookup::Required(*cell, "Cube" + side) : nullptr;
  if (!holder) {
    engine::Destroy(&indexBookFish);
    return;
  }
  scenelookup::SetLabel(*cell, "LabelName" + side, ShownName(fishID, secret));
  // Clears what the holder already contains, so the cell ends up with one model.
  engine::DestroyChildren(holder);
  stagefish::Attach(*holder, indexBookFish);
  if (ModelLoading::IsTurnedFish(fishName)) holder->transform.SetLocalEulerAngles({0, 90, 270});
  // Every fish not caught is a silhouette, secret or not.
  if (collected == "N") stagefish::Darken(indexBookFish, fishName);
  auto* comp = cell->GetOrAddComponent<indexFishComp>();
  comp->id = fishID;
  comp->collect = collected;
  // With an odd count the last fish has no neighbour: for 5 fish, index 4 is left and 4 + 1 equals
  // 5, so the right half is hidden. With 4 fish the last index is 3, a right cell, and nothing is
  // hidden.
  if (left && so.m_CollectionFishCnt == collectionIndex + 1) {
    if (GameObject* right = scenelookup::Required(*row, "Button2")) {
      right->SetActive(false);
      scenelookup::SetActive(*right, "LabelName2", false);
      scenelookup::SetActive(*right, "Cube2", false);
    }
  }
}

void IndexBookSetFish::PlayAnimationIndexBookFish() {
  for (const FishData& fish : m_IndexBookFishList) {
    GameObject* model = fish.m_FishObj.get();
    auto* animation = model ? model->GetComponent<engine::Animation>() : nullptr;
    if (animation) animation->Play(fish.m_FishName + "_fishswim");
  }
}

void IndexBookSetFish::SetIndexBookDetailFish(const std::string& fishName, GameObject& fishObj) {
  SharedObject2& so = Session();
  GameObject* holder = scenelookup::Required("BackGround", kDetailHolder);
  if (!holder) {
    engine::Destroy(&fishObj);
    return;
  }
  engine::DestroyChildren(holder);
  stagefish::Attach(*holder, fishObj);
  fishObj.SetActive(false);
  // Turned fish are handed over through slot 1, the others through slot 2; the flag beside the
  // slot tells that it is filled.
  if (ModelLoading::IsTurnedFish(fishName)) {
    so.IndexBookDetailLoadingFish1 = &fishObj;
    so.IsIndexBookDetailLoadingFish1 = true;
  } else {
    so.IndexBookDetailLoadingFish2 = &fishObj;
    so.IsIndexBookDetailLoadingFish2 = true;
  }
  if (so.g_IndexBookDetailCollected == "N") stagefish::Darken(fishObj, so.g_IndexBookDetailFishName);
}
