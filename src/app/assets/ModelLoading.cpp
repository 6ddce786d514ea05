/*
 * Builds fish, character parts and floats from prefabs and hands them to the screen that waits for
 * them. LoadFish picks the receiver from the scene objects present and the flags in SharedObject2,
 * records the model as the current fish, and lets FollowUp start its swim clip or add it to a
 * batch. LoadFish2Param serves fish that come with a slot index and a catch count. LoadCharacter
 * swaps one worn part by rebuilding its renderers on the actor's own skeleton. A fish routine that
 * finds no model or no receiver ends early and leaves the current fish as it was.
 */
#include "app/assets/ModelLoading.h"

#include <memory>
#include <vector>

#include "app/assets/AssetLoad.h"
#include "app/assets/cFileClass.h"
#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IAquarium.h"
#include "core/interfaces/ICollectionBook.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/IStagePanel.h"
#include "core/interfaces/Subsystems.h"
#include "core/resources/TableFileName.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/fish/FishSizeTable.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"

using engine::GameObject;
using engine::Log;

namespace ModelLoading {

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

void SetLayerRecursively(GameObject& obj, int layer) {
  obj.VisitDepthFirst([layer](GameObject* o) { o->layer = layer; });
}

// The remembered part name of a body part; null for a value that is none of the four.
std::string* WornPart(BodyPart part) {
  // A pointer is returned so that LoadCharacter can read the old name and overwrite it in place.
  // The names are static, hence shared by all loaders.
  switch (part) {
    case BodyPart::Rod:
      return &AssetLoad::prevRod;
    case BodyPart::Hair:
      return &AssetLoad::prevHair;
    case BodyPart::Upper:
      return &AssetLoad::prevUpper;
    case BodyPart::Pants:
      return &AssetLoad::prevPants;
  }
  return nullptr;
}

// Puts a fish into the panel of the fish-info popup, facing the viewer.
void PutInPanel(GameObject& panel, GameObject& fish, const std::string& fileName) {
  // Only the first child is removed, which suffices as long as the panel holds one fish at a time.
  if (panel.childCount() > 0) engine::Destroy(panel.GetChild(0));
  fish.SetParent(&panel);
  fish.SetPosition(panel.position());
  // The angles are local, so they are set after the fish has its new parent. Turned models get a
  // further -90 degrees about z.
  fish.transform.SetLocalEulerAngles({0, 90, IsTurnedFish(fileName) ? -90.0f : 0.0f});
}

// The fishing scene: the failed-landing, release or landing screen takes the fish. False ends the load.
bool PlaceInFishingScene(AssetLoad& loader, GameObject& ingame, GameObject& fish,
                         const std::string& fileName) {
  SharedObject2& so = Session();
  bool firstSlot = false;
  if (so.bWaitFightFail) {
    // These two types hang under a fixed holder in the scene; any other fish goes through
    // IAfterFight.
    if (so.curFishType == "creep" || so.curFishType == "treasure") {
      GameObject* holder = ingame.Child("LandingX/landing_ani_2");
      if (!holder) {
        Log::Warning("LoadFish: no Ingame/LandingX/landing_ani_2 for " + fileName);
        return false;
      }
      fish.SetParent(holder);
    } else {
      Subsystems::Get<IAfterFight>().SetLandingFishX(fish);
    }
  } else if (so.g_ReleaseFish) {
    Subsystems::Get<IAfterFight>().SetReleaseFish(fish);
    so.g_ReleaseFish = false;
  } else {
    SetLayerRecursively(fish, kLandingFishLayer);
    fish.tag = "LandingFish";
    // Reset first, so that a load without a rig path does not attach its fish to the rig of an
    // earlier landing.
    loader.m_FishDummy = nullptr;
    if (!loader.m_CameraAniName.empty()) {
      loader.m_FishDummy = cFileClass::GetInstance().LoadPrefabData(loader.m_CameraAniName);
    }
    if (GameDataObject::GetInstance()->m_Fish) Subsystems::Get<IFightingFish>().SetLandingFish(fish);
    if (GameObject* dummy = loader.m_FishDummy.get()) fish.SetParent(dummy);
    // Only a landed fish can take the first slot. A failed or released one goes to the second even
    // if its model is a turned one.
    firstSlot = IsTurnedFish(fileName);
  }
  // The model is stored along with the flag because AssetLoad::Update does the final rotation,
  // scale and position from this pair.
  if (firstSlot) {
    so.InGameLoadingFish1 = &fish;
    so.IsInGameLoadingFish1 = true;
  } else {
    so.InGameLoadingFish2 = &fish;
    so.IsInGameLoadingFish2 = true;
  }
  return true;
}

// Any other screen, the first that waits for a fish. False ends the load.
bool PlaceElsewhere(AssetLoad& loader, GameObject& fish, const std::string& fileName) {
  SharedObject2& so = Session();
  if (so.AquaFishSelect || so.MissionAquaFishSelect) {
    // The plain selection has priority: with both flags set, this load serves AquaFishSelect and
    // leaves the mission flag for the next one.
    const bool mission = !so.AquaFishSelect;
    if (!mission) Log::Debug("fish aqua select");
    GameObject* panel = Subsystems::Get<IAquarium>().FishInfoPanel(mission);
    // The selection flag stays set on this path, so the next fish loaded tries the panel again.
    if (!panel) {
      Log::Warning("LoadFish: no fish panel for " + fileName);
      return false;
    }
    PutInPanel(*panel, fish, fileName);
    (mission ? so.MissionAquaFishSelect : so.AquaFishSelect) = false;
  } else if (so.MissionAquaGoalFish) {
    // A goal slot needs its index, which only a goal-fish load carries: the fish stays put.
    Log::Warning("LoadFish: " + fileName + " has no goal slot; goal fish load through fish2param");
  } else if (GameObject::Find("IndexBookSetFish")) {
    if (so.g_IndexBookDetail) {
      Subsystems::Get<ICollectionBook>().SetIndexBookDetailFish(fileName, fish);
    } else {
      // The index and the two strings describe the head record of the collection queue; Drain has
      // filled them in before this load.
      Subsystems::Get<ICollectionBook>().SetIndexBookFish(fish, loader.m_CollectionFihsIndex, fileName,
                                                          loader.m_Collected, loader.m_FishID);
    }
  } else if (GameObject::Find("Stage") && !so.g_StageIndexBook) {
    Subsystems::Get<IStagePanel>().SetStageFish(loader.m_StageMapIndex, loader.m_StageListIndex, fish);
  } else if (so.g_StageIndexBook) {
    // The collection flag can be set without its screen being there, and SetStageIndexBook is
    // called only once the "Stage" object is found.
    if (!GameObject::Find("Stage")) {
      Log::Warning("LoadFish: no Stage for the collection fish " + fileName);
      return false;
    }
    Subsystems::Get<IStagePanel>().SetStageIndexBook(loader.m_StageIndexBookCollectionIndex,
                                                     loader.m_StageIndexBookFishID,
                                                     loader.m_StageIndexBookCollected, fish);
  }
  return true;
}

// The swim clip where the screen does not start it itself, or the batch the fish belongs to.
void FollowUp(AssetLoad& loader, GameObject& fish, const std::string& fileName) {
  SharedObject2& so = Session();
  const bool indexBook = GameObject::Find("IndexBookSetFish") != nullptr;
  const std::string swim = fileName + "_fishswim";
  // The clip is started here only when none of the book, aquarium or stage screens is involved.
  if (!indexBook && !so.g_IsAquarium && !GameObject::Find("Stage") && !so.g_StageIndexBook) {
    loader.StartCoroutine(loader.LoadFishAni(swim));
  } else if (so.g_IndexBookDetail) {
    // PlaceElsewhere reads this flag earlier in the same load, so it may be cleared only now.
    // Clearing it sooner would send a detail fish to the book's grid.
    so.g_IndexBookDetail = false;
    loader.StartCoroutine(loader.LoadFishAni(swim));
  } else if (indexBook) {
    // CompleteCollection plays the clips of these entries together once the whole batch is in.
    loader.m_IndexBookFishDataList.push_back({fileName, &fish});
  } else if (so.g_IsAquarium) {
    // Drain also reads the growth of this list as proof that the model arrived, so an entry may be
    // added only for a fish that was placed.
    loader.m_AquaFishObjList.push_back({&fish, swim});
  }
}

}  // namespace

// The whole name has to match, including case; a clip name such as "f226_11_05_fishswim" does not
// count.
bool IsTurnedFish(std::string_view fileName) {
  return fileName == "f226_11_05" || fileName == "f225_11_04" || fileName == "f167_11_04";
}

float FishScale(float height) { return FishSizeTable::GetFishScale(height); }

// The loader is held by reference across the wait and must outlive the routine, while the file
// name is a copy of its own.
engine::Routine LoadFish(AssetLoad& loader, std::string fileName) {
  co_await engine::NextFrame();
  SharedObject2& so = Session();
  GameObject* fish = GLOBAL::GetFishPrefabData(fileName, so.ResourceScheme());
  if (!fish) {
    Log::Debug("LoadFish::Not Find Fish : " + fileName);
    co_return;
  }
  if (GameObject* ingame = GameObject::Find("Ingame")) {
    if (!PlaceInFishingScene(loader, *ingame, *fish, fileName)) co_return;
  } else if (so.g_IsAquarium) {
    if (!GameObject::Find("AquaManager")) {
      Log::Warning("LoadFish: no aquarium to take " + fileName);
      co_return;
    }
    // Raised before the hand-over: the index starts at 1, so the first aquarium fish of a batch is
    // given 2 and the next one 3.
    ++loader.m_FishAddIndex;
    Subsystems::Get<IAquarium>().SetAquaFish(*fish, loader.m_FishAddIndex, loader.m_AquaFishSeq,
                                             loader.m_AquaFishHeight, loader.m_AquaFishName,
                                             loader.m_AquaPatten);
  } else if (!PlaceElsewhere(loader, *fish, fileName)) {
    co_return;
  }
  // Set before FollowUp, whose LoadFishAni plays the clip on this object a frame later.
  so.m_CurLoadFishObject = fish;
  FollowUp(loader, *fish, fileName);
}

engine::Routine LoadFish2Param(AssetLoad&, Param2 param) {
  co_await engine::NextFrame();
  SharedObject2& so = Session();
  GameObject* fish = GLOBAL::GetFishPrefabData(param.filename, so.ResourceScheme());
  if (!fish) {
    Log::Debug("LoadFish2Param::Not Find Fish : " + param.filename);
    co_return;
  }
  // A catch count of 0 blackens the model, leaving a silhouette. The body is the child that has
  // the same name as the file.
  if (param.catchcount == 0) {
    GameObject* body = fish->FindChild(param.filename);
    engine::Renderer* renderer = body ? body->GetComponent<engine::Renderer>() : nullptr;
    if (renderer && renderer->material()) {
      renderer->material()->color = engine::Color{0, 0, 0, 1};
    } else {
      Log::Warning("LoadFish2Param: " + param.filename + " has no body to darken");
    }
  }
  if (so.MissionAquaGoalFish) {
    Log::Debug("Mission Aqua Goal Fish select");
    const auto& slots = so.MissionAquaGoalDummyList;
    // The index is checked at both ends, as requests may carry -1: with three slots, -1 and 3 both
    // give no slot and end in the warning below.
    GameObject* slot = param.AccessIdx >= 0 && param.AccessIdx < static_cast<int>(slots.size())
                           ? slots[static_cast<std::size_t>(param.AccessIdx)].get()
                           : nullptr;
    GameObject* holder = slot ? slot->FindChild("Fish_Dummy") : nullptr;
    if (!holder) {
      Log::Warning("LoadFish2Param: no goal slot " + std::to_string(param.AccessIdx) + " for " +
                   param.filename);
      co_return;
    }
    fish->SetParent(holder);
    // With the parent set, the neutral local values make the fish take over the holder's position,
    // rotation and size.
    fish->transform.SetLocalPosition({0, 0, 0});
    fish->transform.SetLocalRotation(engine::Quaternion());
    fish->transform.SetLocalScale({1, 1, 1});
  }
  so.m_CurLoadFishObject = fish;
  if (so.MissionAquaGoalFish) Log::Debug("Ani = " + param.filename + "_fishswim");
}

engine::Routine LoadCharacter(AssetLoad&, std::string fileName) {
  SharedObject2& so = Session();
  // Read before the first yield, so the request stays tied to the body part selected when it was
  // made.
  const BodyPart part = so.selectBodyPart;
  GameObject* actor = so.ins_actor.get();
  if (!actor) {
    Log::Warning("LoadCharacter: no character to wear " + fileName);
    co_return;
  }
  // The slot's old part goes even when the new one fails to load: it is no longer what is worn.
  if (std::string* worn = WornPart(part)) {
    if (!worn->empty()) {
      // The old part is found by its file name, which works because the loop below names each
      // built object that way.
      if (GameObject* old = actor->FindChild(*worn)) engine::Destroy(old);
    }
    *worn = fileName;
  }
  // The new name is already remembered at this point, so a rejected file leaves the slot bare.
  if (!TableFileName::Accept(fileName, "part file")) co_return;
  const eABRES kind = part == BodyPart::Rod ? eABRES::Rod : eABRES::Items;
  GameObject* instance = GLOBAL::GetBundlePrefabData(kind, fileName, so.ResourceScheme());
  if (!instance) co_return;
  for (engine::SkinnedMeshRenderer* renderer :
       instance->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    GameObject* built = AddParts(*actor, *renderer);
    built->SetName(fileName);
    built->layer = actor->layer;
  }
  // The loaded instance only supplies mesh, materials and bone names. The rebuilt objects are what
  // the actor wears, so it can go.
  engine::Destroy(instance);
  co_await engine::NextFrame();
}

GameObject* AddParts(GameObject& actor, const engine::SkinnedMeshRenderer& source) {
  GameObject* built = RebindPart(actor, source);
  AssetLoad::subObject = built;
  return built;
}

// Copies a skinned renderer onto the actor but resolves its bones by name in the actor's
// hierarchy, so the part follows the actor's animation.
GameObject* RebindPart(GameObject& actor, const engine::SkinnedMeshRenderer& source) {
  GameObject* built = GameObject::Create(source.gameObject()->name());
  built->SetParent(&actor);
  auto* renderer = built->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->bones.clear();
  // Mesh weights refer to bones by position, so the source order is kept. A bone the actor lacks
  // becomes a null entry, which keeps the later positions right.
  for (const std::string& name : source.BoneNames())
    renderer->bones.emplace_back(FindChildByName(name, &actor));
  renderer->sharedMesh = source.sharedMesh;
  renderer->SetSharedMaterials(source.sharedMaterials());
  return built;
}

GameObject* FindChildByName(std::string_view ThisName, GameObject* ThisGObj) {
  if (!ThisGObj) return nullptr;
  return engine::FindInHierarchy(ThisGObj, ThisName);
}

engine::Routine LoadFloat(AssetLoad&, std::string fileName) {
  co_await engine::NextFrame();
  SharedObject2& so = Session();
  // Finds the previous float by name, relying on the rename below; a float made from another file
  // is not removed here.
  if (GameObject* old = GameObject::Find(fileName)) engine::Destroy(old);
  GameObject* made = GLOBAL::GetBundlePrefabData(eABRES::Float, fileName, so.ResourceScheme());
  if (!made) {
    Log::Debug("LoadFloat::Not Find Stage : " + fileName);
    co_return;
  }
  // Replaced only after a successful load, so g_FloatObject is not reassigned when the prefab is
  // missing.
  so.g_FloatObject = made;
  made->tag = "Float";
  made->SetName(fileName);
  Subsystems::Get<IFloats>().AttachFloatAnimation(*made);
}

}  // namespace ModelLoading
