/*
 * Looks up the popup, then its `NewItem`, then the slot, and gives null at the first step that
 * fails.
 */
#include "shop/luck/NewItem.h"

#include "core/ui/SceneLookup.h"

engine::GameObject* NewItem::Slot() {
  engine::GameObject* popup = scenelookup::Required("Popup_NewItem");
  if (!popup) return nullptr;
  auto* item = scenelookup::RequiredComponent<NewItem>(*popup, "NewItem");
  return item ? scenelookup::Required(item->Item, "NewItem.Item") : nullptr;
}
