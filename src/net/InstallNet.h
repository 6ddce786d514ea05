#pragma once
// Installs subsystem 3: registers its scene-placed components and binds the dispatcher's own
// reactions in the dispatch table. Called by the composition root; safe to call again.
void InstallNet();
/// Whether the client waits for an answer: a request of the game server's is pending or still
/// has its connection open, or a web transfer (status check, download) runs. The headless driver paces its
/// frames by it.
bool AwaitsAnswer();
/// Puts subsystem 3's process-wide holders back to their start state: the network manager's
/// connections and received texts, the download settings and the dispatch bindings (tests,
/// between cases).
void ResetNetState();
