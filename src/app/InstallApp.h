#pragma once
// Installs subsystem 4: its interface (IApp). Called by the composition root.
void InstallApp();
/// Puts subsystem 4's process-wide holders back to their start state: the saved-game cache and
/// the language configuration (tests, between cases).
void ResetAppState();
