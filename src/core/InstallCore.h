#pragma once
// Installs subsystem 1: registers its scene-placed components with the component registry, so
// scene and template files can name them. Called by the composition root; safe to call again.
void InstallCore();
