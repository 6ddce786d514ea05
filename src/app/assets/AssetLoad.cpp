/*
 * Turns a category name and a file name into a running load routine, and finishes the placement of
 * fish that those routines hand over. SetCoroutineFuntion looks the category up and starts the
 * matching routine of ModelLoading, SceneContentLoading or this class. The fish routines leave
 * their result in SharedObject2 as a model and a flag, which Update consumes. PlayAnimation goes
 * through the same request path, so its clip starts on a later frame.
 */
#include "app/assets/AssetLoad.h"

#include <cmath>
#include <string_view>

#include "app/assets/ModelLoading.h"
#include "app/assets/SceneContentLoading.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::Log;

namespace {

enum class Category { fish2param, fish, fishAni, Character, Stageback, Stageground, Float, Xml, Txt, Popup };

struct CategoryRow {
  std::string_view name;
  Category category;
};

// Compared exactly: case matters.
constexpr CategoryRow kCategories[] = {
    {"fish2param", Category::fish2param},
    {"fish", Category::fish},
    {"fishAni", Category::fishAni},
    {"Character", Category::Character},
    {"Stageback", Category::Stageback},
    {"Stageground", Category::Stageground},
    {"Float", Category::Float},
    {"Xml", Category::Xml},
    {"Txt", Category::Txt},
    {"Popup", Category::Popup},
};

const CategoryRow* FindCategory(std::string_view name) {
  for (const CategoryRow& row : kCategories) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// A null fish is ignored, because a model can be gone by the time its flag is handled. Without
// atOrigin the fish keeps the position its screen gave it.
void Place(engine::GameObject* fish, engine::Vector3 euler, float scale, bool atOrigin) {
  if (!fish) return;
  fish->transform.SetLocalEulerAngles(euler);
  fish->transform.SetLocalScale({scale, scale, scale});
  if (atOrigin) fish->transform.SetLocalPosition({0, 0, 0});
}

}  // namespace

AssetLoad* AssetLoad::Find() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  return manager ? manager->GetComponent<AssetLoad>() : nullptr;
}

void AssetLoad::SetCoroutineFuntion(const std::string& funtionCtg, const std::string& fileName, int mapIndex,
                                    int catchcount) {
  Log::Debug("AssetLoad::SetCoroutineFuntion ( functionCtg: " + funtionCtg + " fileName: " + fileName +
             " mapIndex: " + std::to_string(mapIndex) + " catchcount: " + std::to_string(catchcount) + " )");
  // LoadFish reads this path only after its first frame, so it has to be in place before the
  // routine starts. Other categories leave it empty, which means no landing rig.
  m_CameraAniName.clear();
  const CategoryRow* row = FindCategory(funtionCtg);
  if (!row) return;
  switch (row->category) {
    case Category::fish2param:
      StartCoroutine(ModelLoading::LoadFish2Param(*this, Param2{fileName, mapIndex, catchcount}));
      break;
    case Category::fish:
      m_CameraAniName = kLandingRig;
      StartCoroutine(ModelLoading::LoadFish(*this, fileName));
      break;
    case Category::fishAni:
      StartCoroutine(LoadFishAni(fileName));
      break;
    case Category::Character:
      StartCoroutine(ModelLoading::LoadCharacter(*this, fileName));
      break;
    case Category::Stageback:
      StartCoroutine(SceneContentLoading::LoadStageback(*this, fileName));
      break;
    case Category::Stageground:
      StartCoroutine(SceneContentLoading::LoadStageground(*this, fileName));
      break;
    case Category::Float:
      StartCoroutine(ModelLoading::LoadFloat(*this, fileName));
      break;
    case Category::Xml:
      StartCoroutine(SceneContentLoading::LoadXml(*this, fileName));
      break;
    case Category::Txt:
      StartCoroutine(SceneContentLoading::LoadTxt(*this, fileName));
      break;
    case Category::Popup:
      StartCoroutine(SceneContentLoading::LoadPopup(*this, fileName));
      break;
  }
}

// For a fish file "f167_11_04", 0 requests the clip "f167_11_04_fishswim". The name comes from
// curFishID but the clip plays on m_CurLoadFishObject, so both must refer to the same fish.
void AssetLoad::PlayAnimation(int aniIndex) {
  if (aniIndex == 1) return;
  const std::string suffix = aniIndex == 0 ? "_fishswim" : aniIndex == 2 ? "_fishflap" : "";
  const engine::OptString& fishID = SharedObject2::GetInstance()->curFishID;
  // A missing or non-numeric id ends in the same warning as an id the fish document does not hold.
  const auto index = engine::TryParseInt32(engine::TextOrEmpty(fishID));
  const auto fish = index ? XmlDatabase::GetInstance()->GetFishInfo(*index) : nullptr;
  if (!fish) {
    Log::Warning("AssetLoad::PlayAnimation: no fish " + engine::TextOrEmpty(fishID) +
                 " in the fish document");
    return;
  }
  SetCoroutineFuntion("fishAni", fish->m_sFileName.value_or("") + suffix, -1, 0);
}

// The parameter is a clip name, taken by value because the routine outlives the request. The model
// is looked up after the wait, so a fish loaded in the meantime is the one that plays.
engine::Routine AssetLoad::LoadFishAni(std::string fileName) {
  co_await engine::NextFrame();
  engine::GameObject* fish = SharedObject2::GetInstance()->m_CurLoadFishObject.get();
  if (!fish) {
    Log::Debug("LoadFishAni::Not Find Fish : " + fileName);
    co_return;
  }
  if (auto* animation = fish->GetComponent<engine::Animation>()) {
    animation->Play(fileName);
  } else {
    Log::Warning("LoadFishAni: " + fish->name() + " has no animation for " + fileName);
  }
}

engine::Routine AssetLoad::LoadFishAniInIndexBookStage(std::string, engine::Weak<engine::GameObject>) {
  co_await engine::NextFrame();
}

void AssetLoad::DeleteLandingFish() {
  if (m_FishDummy) engine::Destroy(m_FishDummy.get());
}

// Each flag is a one-time hand-over. It is cleared even when its fish is already gone, so a lost
// model is not waited for on later frames.
void AssetLoad::Update() {
  SharedObject2& s = *SharedObject2::GetInstance();
  if (s.IsIndexBookDetailLoadingFish1) {
    if (engine::GameObject* fish = s.IndexBookDetailLoadingFish1.get()) {
      Place(fish, {0, 0, 270}, 1, false);
      fish->SetActive(true);
    }
    s.IsIndexBookDetailLoadingFish1 = false;
  }
  if (s.IsIndexBookDetailLoadingFish2) {
    if (engine::GameObject* fish = s.IndexBookDetailLoadingFish2.get()) {
      // The second detail fish keeps the rotation it has; only its scale is reset before it is
      // shown.
      fish->transform.SetLocalScale({1, 1, 1});
      fish->SetActive(true);
    }
    s.IsIndexBookDetailLoadingFish2 = false;
  }
  if (!s.IsInGameLoadingFish1 && !s.IsInGameLoadingFish2) return;
  // The size lookup uses whole units: a height of 37.8 is looked up as 37. Both in-game slots
  // share the result.
  const float scale = ModelLoading::FishScale(std::trunc(s.curFishHeight));
  if (s.IsInGameLoadingFish1) {
    // PlaceInFishingScene fills this slot only with landed fish that IsTurnedFish names, hence the
    // quarter turn; the second slot gets none.
    Place(s.InGameLoadingFish1.get(), {0, 0, 90}, scale, true);
    s.IsInGameLoadingFish1 = false;
  }
  if (s.IsInGameLoadingFish2) {
    Place(s.InGameLoadingFish2.get(), {0, 0, 0}, scale, true);
    s.IsInGameLoadingFish2 = false;
  }
}
