#pragma once
// Installs subsystem 2: registers its table components (once), so scene files can put them on
// the persistent "SceneManager" object, and installs IGameData. Called by the composition root.
void InstallData();
/// Empties subsystem 2's process-wide tables: the numbered texts, every game table and the XML
/// game database (tests, between cases).
void ResetDataState();
