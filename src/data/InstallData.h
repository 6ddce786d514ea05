#pragma once
// Installs subsystem 2: registers its table components (once), so scene files can put them on
// the persistent "SceneManager" object, and installs IGameData. Called by the composition root.
void InstallData();
