#pragma once
// Registers the scene-placed components of this folder with the component registry, so
// scene and template files can name them. Idempotent.
void RegisterNetComponents();
