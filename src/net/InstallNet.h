#pragma once
// Installs subsystem 3: registers its scene-placed components and binds the dispatcher's own
// reactions in the dispatch table. Called by the composition root; safe to call again.
void InstallNet();
/// Puts subsystem 3's process-wide holders back to their start state: the network manager's
/// connections and received texts, the download settings and the dispatch bindings (tests,
/// between cases).
void ResetNetState();
