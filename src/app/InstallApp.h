#pragma once
// Installs subsystem 4: its interface (IApp) and its scene components. Called by the composition root.
void InstallApp();
