#pragma once
// Installs subsystem 6: its scene components, its seven role interfaces, its screen and its dispatch
// handlers. Called by the composition root.
void InstallFishingSession();
/// Registers subsystem 6's scene components (once), so that scene files naming them load.
void RegisterFishingSessionComponents();
/// Puts subsystem 6's process-wide holders back to their start: no current stage.
void ResetFishingSessionState();
