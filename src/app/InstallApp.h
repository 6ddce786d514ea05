#pragma once
// Installs subsystem 4: its interface (IApp). Called by the composition root.
void InstallApp();
