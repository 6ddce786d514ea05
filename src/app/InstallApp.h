#pragma once
// Installs subsystem 4: registers its scene-placed components and installs its interface
// (IScenes, IAssetLoading, IFeedback, ISavedLanguage). Called by the composition root.
void InstallApp();
/// Puts subsystem 4's process-wide holders back to their start state: the saved-game cache, the
/// language configuration and the asset loader's shared parts (tests, between cases).
void ResetAppState();
/// Registers subsystem 4's scene components only (safe to call again): the persistent scene
/// names them even where a test stands in for the rest of the subsystem.
void RegisterAppComponents();
