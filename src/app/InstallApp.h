#pragma once
// Installs subsystem 4: its scene components and its interface (IApp). Called by the composition
// root.
void InstallApp();
/// Registers subsystem 4's scene components only (idempotent): for tests of lower layers that load
/// the persistent scene with a fake in place of IApp.
void RegisterAppComponents();
