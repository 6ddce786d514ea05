/*
 * Looks up character parts in five per-slot lists by linear search, where the first match wins.
 * Searches within one slot go through FindLogged, which logs a miss; the Find...Info methods
 * return the part itself and the others reduce it to its model name. Searches across slots walk
 * the lists in the order that Slots gives. All of them read the same public lists, so a result
 * depends on what has been filled in by then.
 */
#include "core/state/SharedObject.h"

#include <array>

#include "platform/Log.h"

namespace {

// First part of `list` with that code, logged when missing. Works on const and
// mutable lists alike.
template <class List>
auto FindLogged(List& list, const std::string& code, const char* slot) -> decltype(&list.front()) {
  // Iterating by reference matters: the returned address must point into the list, not at a copy
  // that ends with the loop. A const list gives a pointer to const, a mutable one a pointer the
  // caller can write through.
  for (auto& info : list) {
    if (info.code == code) return &info;
  }
  engine::Log::Debug(std::string("not find item  ") + slot + " : " + code);
  return nullptr;
}

// A missing part gives the empty text, not an absent one.
engine::OptString PrefabOf(const ItemInfo* info) { return info ? info->prefabname : engine::OptString(""); }

}  // namespace

SharedObject* SharedObject::GetInstance() {
  static SharedObject instance;
  return &instance;
}

engine::OptString SharedObject::FindHair(const std::string& code) const {
  return PrefabOf(FindLogged(hairpartslist, code, "hair"));
}
engine::OptString SharedObject::FindFace(const std::string& code) const {
  return PrefabOf(FindLogged(facepartslist, code, "face"));
}
engine::OptString SharedObject::FindTop(const std::string& code) const {
  return PrefabOf(FindLogged(toppartslist, code, "Top"));
}
engine::OptString SharedObject::FindPants(const std::string& code) const {
  return PrefabOf(FindLogged(pantspartslist, code, "Pants"));
}
engine::OptString SharedObject::FindShoes(const std::string& code) const {
  return PrefabOf(FindLogged(shoespartslist, code, "Shoes"));
}

ItemInfo* SharedObject::FindHairInfo(const std::string& code) {
  return FindLogged(hairpartslist, code, "hair");
}
ItemInfo* SharedObject::FindFaceInfo(const std::string& code) {
  return FindLogged(facepartslist, code, "face");
}
ItemInfo* SharedObject::FindTopInfo(const std::string& code) { return FindLogged(toppartslist, code, "Top"); }
ItemInfo* SharedObject::FindPantsInfo(const std::string& code) {
  return FindLogged(pantspartslist, code, "Pants");
}
ItemInfo* SharedObject::FindShoesInfo(const std::string& code) {
  return FindLogged(shoespartslist, code, "Shoes");
}

// The positions here are the slot numbers that FindPartsByCode returns, so reordering the lists
// changes its results and also which part FindByPrefab prefers.
std::array<const std::vector<ItemInfo>*, 5> SharedObject::Slots() const {
  return {&hairpartslist, &facepartslist, &toppartslist, &pantspartslist, &shoespartslist};
}

// A code present in both the face and pants lists gives 1, since the face list is searched first.
// The miss is logged once, after all five lists are done.
int SharedObject::FindPartsByCode(const std::string& code) const {
  const auto slots = Slots();
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    for (const ItemInfo& info : *slots[slot]) {
      if (info.code == code) return static_cast<int>(slot);
    }
  }
  engine::Log::Debug(" Invalid Parts " + code);
  return -1;
}

// Unlike the searches by code, a miss here is silent. The pointer leads into one of the lists and
// is valid until that list changes.
const ItemInfo* SharedObject::FindByPrefab(const std::string& prefabname) const {
  for (const auto* list : Slots()) {
    for (const ItemInfo& info : *list) {
      if (info.prefabname == prefabname) return &info;
    }
  }
  return nullptr;
}

engine::OptString SharedObject::GetSexByPrefabName(const std::string& prefabname) const {
  const ItemInfo* info = FindByPrefab(prefabname);
  return info ? info->sex : engine::OptString("");
}

engine::OptString SharedObject::GetPartByPrefabName(const std::string& prefabname) const {
  const ItemInfo* info = FindByPrefab(prefabname);
  return info ? info->part : engine::OptString("");
}

// Leaves the part lists and default model names alone, so lookups give the same results
// afterwards.
void SharedObject::PartsSettingReset() {
  curhairidx = curfaceidx = curtopidx = curpantsidx = curshoesidx = 0;
  firsthairChange = firstfaceChange = firsttopChange = firstpantsChange = firstshoesChange = false;
  EquiphairObj = EquipfaceObj = EquiptopObj = EquippantsObj = EquipshoesObj = nullptr;
}
