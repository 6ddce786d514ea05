#pragma once
// Installs subsystem 2: registers its table components, so scene files can put them on the
// persistent "SceneManager" object. Called by the composition root; safe to call again.
void InstallData();
/// Empties subsystem 2's process-wide tables: the numbered texts and every game table (tests,
/// between cases).
void ResetDataState();
