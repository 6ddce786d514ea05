#pragma once
// Installs subsystem 8: its scene components, its five role interfaces, its screen and the
// answers to the my-info screen's sale, slot purchase and repair. The other answers reach it
// through those roles and the screen registry from the character layer. Called by the
// composition root.
void InstallInventory();
/// Registers subsystem 8's scene components (once), so that scene files naming them load.
void RegisterInventoryComponents();
/// Puts subsystem 8's process-wide state back to its start: which bad slot values were logged
/// (tests, between cases).
void ResetInventoryState();
