/*
 * Applies the picked item locally: it finds the row for the picked category, stores the item id in
 * that row's worn holder, then redraws the matching slot of the item panel. The picked item is
 * read from SharedObject2, so its Select fields must be set before the call. The holder is written
 * even when the panel is not in the scene.
 */
#include "character/ingame/IconChange.h"

#include <array>
#include <string>
#include <string_view>

#include "character/ingame/Inventory.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "character/worn/skillSelectInfo.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

enum class Kind { Equipment, Supply, Skill };

// `holder` points at the static worn id that the row overwrites, and `slot` is the name passed to
// Inventory::FindSlot, so its spelling and case must match that lookup.
struct Row {
  std::string_view ctg;
  std::string* holder;
  std::string_view slot;
  Kind kind;
};

// In the order the categories are tried.
const std::array<Row, 12> kRows = {{
    {"0", &equipSelectInfo::mRodID, "rod", Kind::Equipment},
    {"1", &useSelectInfo::mLineName, "gut", Kind::Supply},
    {"2", &useSelectInfo::mBaitName, "bait", Kind::Supply},
    {"3", &useSelectInfo::mGBaitName, "Gbait", Kind::Supply},
    {"4", &equipSelectInfo::mFloatName, "Float", Kind::Equipment},
    {"5", &cosSelectInfo::mHairName, "hair", Kind::Equipment},
    {"6", &cosSelectInfo::mUpperName, "upper", Kind::Equipment},
    {"7", &cosSelectInfo::mPantsName, "pants", Kind::Equipment},
    {"8", &cosSelectInfo::mAccessoryName, "accessary", Kind::Equipment},
    {"9", &skillSelectInfo::mUpSkillName, "upskill", Kind::Skill},
    {"11", &skillSelectInfo::mSideSkillName, "sideskill", Kind::Skill},
    {"10", &skillSelectInfo::mDownSkillName, "downskill", Kind::Skill},
}};

}  // namespace

void IconChange() {
  // For category "2" the id goes to useSelectInfo::mBaitName and the "bait" slot is redrawn with
  // its count labels; for "9" it goes to mUpSkillName and only the icon is shown.
  const SharedObject2& so = *SharedObject2::GetInstance();
  const Row* row = nullptr;
  for (const Row& r : kRows) {
    if (r.ctg == so.SelectItemCtg) {
      row = &r;
      break;
    }
  }
  // Leaves before any write, so an unknown category keeps both the worn ids and the panel.
  if (!row) return;
  *row->holder = so.SelectItemID;

  // The fishing scene's panel, absent on the other screens; its widgets come with it.
  GameObject* panel = GameObject::Find("PanelItem");
  auto* inventory = panel ? scenelookup::RequiredComponent<Inventory>(*panel, "Inventory") : nullptr;
  const Inventory::Slot* slot = Inventory::FindSlot(row->slot);
  if (!inventory || !slot) return;
  const std::string field = "Inventory." + std::string(slot->name);
  // Skills have no counts. Their three count widgets are switched off explicitly, and the labels
  // are then left unwritten.
  const bool counted = row->kind != Kind::Skill;
  scenelookup::SetActive(inventory->*slot->icon, field, true);
  scenelookup::SetActive(inventory->*slot->count, field + "Count", counted);
  scenelookup::SetActive(inventory->*slot->slash, field + "Slash", counted);
  scenelookup::SetActive(inventory->*slot->max, field + "MaxCount", counted);
  if (counted) {
    scenelookup::SetLabel(inventory->*slot->count, field + "Count", so.selectItemNowCount);
    scenelookup::SetLabel(inventory->*slot->max, field + "MaxCount", so.selectItemMaxCount);
  }
  // For a supply the slash label carries the quantity, so this text replaces whatever the label
  // held.
  if (row->kind == Kind::Supply)
    scenelookup::SetLabel(inventory->*slot->slash, field + "Slash", so.SelectItemQty);
  // The icon is a weak reference and can be null; in that case the sprite is left out, while the
  // worn id and the labels are already set.
  GameObject* icon = (inventory->*slot->icon).get();
  if (auto* sprite = icon ? scenelookup::RequiredComponent<engine::UISprite>(*icon, "UISprite") : nullptr)
    sprite->spriteName = so.SelectItemIcon;
}
