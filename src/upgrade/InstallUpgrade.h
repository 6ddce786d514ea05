#pragma once
// Installs what subsystem 9 has so far: the item and skill enchant, the equipment synthesis, the
// growth information popups, the costume growth of a released fish and IUpgrade. The
// transcendence screen is not built; its rows stay unfilled. Called by the composition root.
void InstallUpgrade();
/// Registers subsystem 9's scene components (once), so that scene files naming them load.
void RegisterUpgradeComponents();
/// Puts subsystem 9's process-wide holders back to their start.
void ResetUpgradeState();
