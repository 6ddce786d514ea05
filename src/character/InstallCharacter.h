#pragma once
// Installs subsystem 5: its scene components, its interface (ICharacter) and its dispatch
// handlers. Called by the composition root.
void InstallCharacter();
