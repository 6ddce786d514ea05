#include "shop/buy/BuyItemJustEquip.h"

#include <optional>
#include <string>

#include "character/basic/CharacterInfoEx.h"
#include "character/wearing/JustEquipItem.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::Log;

namespace {

// Whether the player's level reaches the bought item's. An empty requirement, or one that is not
// a whole number, asks for none; an own level that is not one is below any.
bool LevelReached(const std::string& required) {
  std::optional<int> need = engine::TryParseInt32(required);
  if (!need) {
    if (!required.empty()) Log::Warning("equip now: the required level \"" + required + "\" is not a number");
    need = 0;
  }
  const CharacterInfoEx* character = CharacterInfoEx::Find();
  const std::string own = character ? engine::TextOrEmpty(character->lvl) : std::string();
  const std::optional<int> level = engine::TryParseInt32(own);
  if (!level) {
    Log::Warning("equip now: the player's level \"" + own + "\" is not a number; nothing worn");
    return false;
  }
  return *level >= *need;
}

}  // namespace

void BuyItemJustEquip::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.currentScene == "Scene_Ingame") so.IngameBaitChange = true;
  if (!LevelReached(so.g_ItemReqLev)) {
    GlobalFunc::LocalLanguagePopup("104");
    return;
  }
  JustEquipItem::EquipQueued();
}
