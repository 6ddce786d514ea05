#pragma once
// An item worn from the fishing scene's list shows in the worn-item panel at once, before the
// equipment answer redraws the panel from the server's values.

/// Writes SharedObject2::SelectItemID into the worn holder of SelectItemCtg's category and shows
/// the picked item (icon, counts) in its slot of "PanelItem". An unknown category changes nothing.
void IconChange();
