#pragma once
// Installs subsystem 13: the quests, the tutorial, attendance and hot time, the collection book and
// the super raids. Called by the composition root.
void InstallProgress();
/// Puts subsystem 13's process-wide holders back to their start.
void ResetProgressState();

/// Subsystem 13's scene components, registered whatever layers are installed.
void RegisterProgressComponents();
