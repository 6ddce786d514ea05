#pragma once
// Installs subsystem 3: registers its scene-placed components and binds the dispatcher's own
// reactions in the dispatch table. Called by the composition root; safe to call again.
void InstallNet();
