#include "shop/detail/ShopGlobalFunc.h"

#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using engine::GameObject;

namespace {

// The character of the player's gender; none for any other gender.
GameObject* Character() {
  const std::string& gender = SharedObject2::GetInstance()->CharacterGender;
  const char* name = gender == "M" ? "base_m" : gender == "F" ? "base_w" : nullptr;
  if (!name) return nullptr;
  GameObject* character = GameObject::Find(name);
  if (!character)
    engine::Log::Warning(std::string("shop preview: no character ") + name + "; nothing loaded");
  return character;
}

bool KnownScheme() {
  const auto scheme = SharedObject2::GetInstance()->ResourceScheme();
  return scheme == ResourceManagementScheme::ASSETBUNDLE || scheme == ResourceManagementScheme::RESOURCES;
}

// A model name from the item tables names one file of the character's folder: nothing else loads.
bool OneSegment(const std::string& model, const std::string& itemId) {
  if (!model.empty() && model.find('/') == std::string::npos && model.find('\\') == std::string::npos &&
      model.find("..") == std::string::npos)
    return true;
  engine::Log::Warning("shop preview: the model \"" + model + "\" of \"" + itemId +
                       "\" is not a file name; nothing loaded");
  return false;
}

// The two fields the loader reads when it starts are set right before its call.
void Load(BodyPart part, const std::string& model, const std::string& itemId) {
  if (!KnownScheme() || !OneSegment(model, itemId)) return;
  GameObject* character = Character();
  if (!character) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.selectBodyPart = part;
  so.ins_actor = character;
  Subsystems::Get<IAssetLoading>().SetCoroutineFuntion("Character", model, -1, 0);
}

}  // namespace

void ShopGlobalFunc::SetEquipItemPreViewInShop(const std::string& rodID) {
  Load(BodyPart::Rod, Subsystems::Get<IGameData>().Get3DEquip(rodID), rodID);
}

void ShopGlobalFunc::SetCostumItemPreViewInShop(const std::string& itemName, const std::string& parts) {
  const BodyPart part = parts == "5"   ? BodyPart::Hair
                        : parts == "6" ? BodyPart::Upper
                        : parts == "7" ? BodyPart::Pants
                                       : BodyPart::Rod;
  if (part == BodyPart::Rod) return;
  Load(part, Subsystems::Get<IGameData>().Get3DCostume(itemName), itemName);
}

void ShopGlobalFunc::ReturnWornRod() {
  if (!equipSelectInfo::mRodID.empty()) SetEquipItemPreViewInShop(equipSelectInfo::mRodID);
}

void ShopGlobalFunc::ReturnWornCostume() {
  if (!cosSelectInfo::mHairName.empty()) SetCostumItemPreViewInShop(cosSelectInfo::mHairName, "5");
  if (!cosSelectInfo::mUpperName.empty()) SetCostumItemPreViewInShop(cosSelectInfo::mUpperName, "6");
  if (!cosSelectInfo::mPantsName.empty()) SetCostumItemPreViewInShop(cosSelectInfo::mPantsName, "7");
}
