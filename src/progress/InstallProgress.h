#pragma once
// Installs what subsystem 13 has so far: the quest tables, lists and messages, and the collection
// book. What is not built yet stays unfilled and answers through the stand-ins. Called by the
// composition root.
void InstallProgress();
/// Puts subsystem 13's process-wide holders back to their start.
void ResetProgressState();

/// Subsystem 13's scene components, registered whatever layers are installed.
void RegisterProgressComponents();
