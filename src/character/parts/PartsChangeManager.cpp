/*
 * Swaps one of five avatar slots by hiding the base part, removing the attached part and building
 * a new one from a temporary instance. Both swaps start with BeginSwap and end in AddParts, which
 * makes the object that stays; the instance is only its source and is destroyed.
 * ChangePartsInResource does this within the call, while ChangeParts fills the slot's param and
 * starts a routine that finishes on a later frame. The slot handles EquipObj1 to EquipObj5 link
 * successive swaps: they tell which bases to hide and which object to remove.
 */
#include "character/parts/PartsChangeManager.h"

#include <array>
#include <filesystem>

#include "app/assets/ModelLoading.h"
#include "core/resources/TableFileName.h"
#include "core/state/SharedObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"

using engine::GameObject;
using engine::Log;

namespace {

struct SlotNames {
  const char* folder;
  const char* femaleArchive;
  const char* maleArchive;
};
// The index is the slot number, 0 hair to 4 shoes, and the switches below and the arrays in
// EquipObj and Param must keep the same order.
constexpr SlotNames kSlots[5] = {
    {"/hair/", "fe_hair_310", "ma_hair_300"},      {"/face/", "fe_face_312", "ma_face_304"},
    {"/top/", "fe_top_007", "ma_top_006_1"},       {"/pants/", "fe_pants_001_1", "ma_pants_004_1"},
    {"/shoes/", "fe_shoes_023", "ma_shoes_004_1"},
};

bool IsSlot(int ipart) { return ipart >= 0 && ipart < 5; }
bool IsFemale(const std::string& sex) { return sex == "F"; }

// For "F" and slot 2 this gives "cha_female/top/"; any sex other than "F" takes the male folder,
// and a number outside 0 to 4 gives an empty string.
std::string SlotFolder(const std::string& sex, int ipart) {
  if (!IsSlot(ipart)) return {};
  return std::string(IsFemale(sex) ? "cha_female" : "cha_male") + kSlots[ipart].folder;
}

// The default case also answers for invalid slots, so callers check the number first.
const std::string& BaseName(const std::string& sex, int ipart) {
  const SharedObject& s = *SharedObject::GetInstance();
  const bool f = IsFemale(sex);
  switch (ipart) {
    case 0:
      return f ? s.basehair_f : s.basehair_m;
    case 1:
      return f ? s.baseface_f : s.baseface_m;
    case 2:
      return f ? s.basetop_f : s.basetop_m;
    case 3:
      return f ? s.basepants_f : s.basepants_m;
    default:
      return f ? s.baseshoes_f : s.baseshoes_m;
  }
}

// The slot's part list lookup: the model name of `code`, "" (with the list's log line) when absent.
std::string PrefabName(int ipart, const std::string& code) {
  const SharedObject& s = *SharedObject::GetInstance();
  switch (ipart) {
    case 0:
      return engine::TextOrEmpty(s.FindHair(code));
    case 1:
      return engine::TextOrEmpty(s.FindFace(code));
    case 2:
      return engine::TextOrEmpty(s.FindTop(code));
    case 3:
      return engine::TextOrEmpty(s.FindPants(code));
    case 4:
      return engine::TextOrEmpty(s.FindShoes(code));
    default:
      return {};
  }
}

}  // namespace

PartsChangeManager::PartsChangeManager() {
  // These names must match the ones ChangeParts builds from the slot number plus one. Each routine
  // reads its own param, so requests for different slots do not overwrite each other.
  RegisterRoutine("AssetBundleFileRead1", [this] { return AssetBundleFileRead1(); });
  RegisterRoutine("AssetBundleFileRead2", [this] { return AssetBundleFileRead2(); });
  RegisterRoutine("AssetBundleFileRead3", [this] { return AssetBundleFileRead3(); });
  RegisterRoutine("AssetBundleFileRead4", [this] { return AssetBundleFileRead4(); });
  RegisterRoutine("AssetBundleFileRead5", [this] { return AssetBundleFileRead5(); });
}

// The array is local, but the pointer returned leads to the member itself, so callers can assign
// through it.
engine::Weak<GameObject>* PartsChangeManager::EquipObj(int ipart) {
  std::array<engine::Weak<GameObject>*, 5> slots{&EquipObj1, &EquipObj2, &EquipObj3, &EquipObj4, &EquipObj5};
  return IsSlot(ipart) ? slots[static_cast<std::size_t>(ipart)] : nullptr;
}

PartsChangeManager::sParam* PartsChangeManager::Param(int ipart) {
  std::array<sParam*, 5> params{&param1, &param2, &param3, &param4, &param5};
  return IsSlot(ipart) ? params[static_cast<std::size_t>(ipart)] : nullptr;
}

bool PartsChangeManager::Refused() {
  if (!SharedObject::GetInstance()->assetBundlePath.empty()) return false;
  Log::Warning("PartsChangeManager: no archive folder is set; the part swap is refused");
  return true;
}

void PartsChangeManager::HideBase(GameObject& actor, const std::string& sex, int ipart) {
  if (GameObject* base = actor.FindChild(BaseName(sex, ipart))) {
    // Each object of the subtree is switched off itself, so showing the base again means switching
    // on every one of them, not just its root.
    base->VisitDepthFirst([](GameObject* o) { o->SetActive(false); });
  }
}

void PartsChangeManager::SetBaseHide(GameObject* actor, const std::string& sex) {
  if (!actor) return;
  for (int i = 0; i < 5; ++i)
    if (*EquipObj(i)) HideBase(*actor, sex, i);
}

// Afterwards SetBaseHide finds no filled slot and hides nothing, and the next swap has no earlier
// part to destroy.
void PartsChangeManager::InitHideInfo() {
  for (int i = 0; i < 5; ++i) *EquipObj(i) = nullptr;
}

void PartsChangeManager::BeginSwap(GameObject& actor, const std::string& sex, int ipart) {
  ins_actor = &actor;
  // Covers the bases of filled slots only; the else branch below hides the base of the requested
  // slot when it is still empty, so either way that base is hidden.
  SetBaseHide(&actor, sex);
  engine::Weak<GameObject>* slot = EquipObj(ipart);
  if (!slot) return;
  if (GameObject* attached = slot->get()) {
    engine::Destroy(attached);
  } else {
    HideBase(actor, sex, ipart);
  }
}

void PartsChangeManager::ChangeParts(GameObject* actor, const std::string& sex, int ipart,
                                     const std::string& code) {
  // The folder is tested first, so the refusal is logged even for a null actor, and it comes
  // before BeginSwap so that a refused swap leaves the model untouched.
  if (Refused() || !actor) return;
  BeginSwap(*actor, sex, ipart);
  PrefabName(ipart, code);  // only its log line matters here
  sParam* param = Param(ipart);
  // Stops an invalid slot before kSlots is indexed with it; BeginSwap has by then still recorded
  // the actor and hidden the bases of filled slots.
  if (!param) return;
  // Sex and slot alone pick the archive: "F" and slot 2 give "cha_female/top/fe_top_007", to which
  // ReadArchive adds the archive folder in front and the extension behind.
  param->filename =
      SlotFolder(sex, ipart) + (IsFemale(sex) ? kSlots[ipart].femaleArchive : kSlots[ipart].maleArchive);
  param->ipart = ipart;
  StartCoroutine("AssetBundleFileRead" + std::to_string(ipart + 1));
}

engine::Routine PartsChangeManager::ReadArchive(sParam& param) {
  // Slot and path are taken before the wait, so a later request that rewrites this param does not
  // redirect a read already under way.
  const int ipart = param.ipart;
  const std::filesystem::path path =
      SharedObject::GetInstance()->assetBundlePath + "/" + param.filename + kArchiveExtension;
  Log::Debug(path.string());
  std::error_code ec;
  // The error_code overload reports a failed file check as false instead of throwing, so the
  // routine just ends.
  if (!std::filesystem::is_regular_file(path, ec)) co_return;
  co_await engine::NextFrame();  // the file is read as a request that completes on a later frame
  std::unique_ptr<engine::AssetArchive> opened = engine::AssetArchive::OpenFile(path);
  if (!opened) co_return;  // the archive reader has logged why
  assetbundle = std::move(opened);
  Log::Debug(path.string() + " load ok");
  const engine::Template part = engine::MainTemplateOf(*assetbundle);
  GameObject* instance = part ? engine::Instantiate(part) : nullptr;
  if (!instance) {
    Log::Error(path.string() + " has no part model as its main asset");
    assetbundle->Unload();
    co_return;
  }
  const auto meshes = instance->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
  Log::Debug(" SkinnedObjects.Length : " + std::to_string(meshes.size()));
  // Resolved after the wait, because the model may have gone in the meantime; with no actor
  // nothing is attached, but the instance and archive are still released below.
  GameObject* actor = ins_actor.get();
  for (engine::SkinnedMeshRenderer* mesh : meshes) {
    Log::Debug("smr.bones.Length : " + std::to_string(mesh->BoneNames().size()));
    if (actor && EquipObj(ipart)) *EquipObj(ipart) = AddParts(*actor, *mesh);
  }
  if (actor) {
    // Goes over all five slots, so parts attached earlier also take the layer the model has now.
    for (int i = 0; i < 5; ++i)
      if (GameObject* o = EquipObj(i)->get()) o->layer = actor->layer;
  }
  // The temporary instance goes before the archive it came from is unloaded.
  engine::Destroy(instance);
  assetbundle->Unload();
}

void PartsChangeManager::ChangePartsInResource(GameObject* actor, const std::string& sex, int ipart,
                                               const std::string& code) {
  if (Refused() || !actor) return;
  Log::Debug(sex);
  BeginSwap(*actor, sex, ipart);
  const std::string name = PrefabName(ipart, code);
  Log::Debug("This code prefabname : " + name);
  // The name comes from a part list and becomes the end of a resource path, so it is checked
  // before the path is built.
  if (!TableFileName::Accept(name, "part model")) return;
  const std::string path = "3D/character/" + SlotFolder(sex, ipart) + name;
  const engine::Template part = engine::LoadTemplate(path);
  GameObject* instance = part ? engine::Instantiate(part) : nullptr;
  if (!instance) {
    Log::Debug("invalid prefab " + path);
    return;
  }
  for (engine::SkinnedMeshRenderer* mesh :
       instance->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    GameObject* built = AddParts(*actor, *mesh);
    if (engine::Weak<GameObject>* slot = EquipObj(ipart)) *slot = built;
  }
  engine::Destroy(instance);
}

// Both swaps build through here, so subObject follows the latest part whichever way it was loaded;
// filling the slot handle is left to the caller.
GameObject* PartsChangeManager::AddParts(GameObject& actor,
                                         const engine::SkinnedMeshRenderer& NewMeshRenderer) {
  GameObject* built = ModelLoading::RebindPart(actor, NewMeshRenderer);
  subObject = built;
  return built;
}

GameObject* PartsChangeManager::FindChildByName(const std::string& ThisName, GameObject* ThisGObj) {
  return ModelLoading::FindChildByName(ThisName, ThisGObj);
}
