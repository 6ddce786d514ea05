#pragma once
// Registers the scene-placed table components of this folder with the component registry, so
// scene files can put them on the persistent "SceneManager" object. Idempotent.
void RegisterDataComponents();
