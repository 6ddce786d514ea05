#pragma once
// Installs subsystem 1: registers its scene-placed components with the component registry, so
// scene and template files can name them. Called by the composition root; safe to call again.
void InstallCore();
/// Puts subsystem 1's process-wide holders back to their start state: the session records, the
/// player data, GLOBAL, the language state and its table list, the resource registries, the
/// friend images and the interface slots (tests, between cases).
void ResetCoreState();
