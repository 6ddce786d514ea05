#pragma once
// Installs subsystem 4: registers its scene components and installs its interface (IApp).
// Called by the composition root.
void InstallApp();
/// Registers the scene components only (once), for tests that load the persistent scene with a
/// fake of IApp.
void RegisterAppComponents();
