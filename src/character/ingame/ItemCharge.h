#pragma once
// The count refresh of one slot of the fishing scene's worn-item panel.

/// Writes SharedObject2::selectItemNowCount and selectItemMaxCount into the count and maximum
/// labels of the slot of SelectItemCtg ("0" rod to "8" accessory) on "PanelItem". Any other
/// category, or a scene without the panel, changes nothing.
void ItemCharge();
