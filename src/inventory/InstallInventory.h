#pragma once
// Installs subsystem 8: its scene components, its five role interfaces and its screen. It owns
// no dispatch row: the answers reach it through those roles and the screen registry from the
// connection and character layers. Called by the composition root.
void InstallInventory();
/// Registers subsystem 8's scene components (once), so that scene files naming them load.
void RegisterInventoryComponents();
/// Puts subsystem 8's process-wide state back to its start: which bad slot values were logged
/// (tests, between cases).
void ResetInventoryState();
