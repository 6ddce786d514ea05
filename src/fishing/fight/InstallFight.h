#pragma once
// Installs subsystem 7: its scene components and its role interfaces (the reel, the fish, the
// gauges, the skills and the screens after a fight). Called by the composition root.
void InstallFight();
/// Registers subsystem 7's scene components (once), so that scene files naming them load.
void RegisterFightComponents();
/// Puts subsystem 7's process-wide holders back to their start: no fish on the line.
void ResetFightState();
