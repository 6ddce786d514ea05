#pragma once
// Installs what subsystem 12 has so far: the mailbox (its scene components, its requests, the
// list, take and note answers, and its screen for the answers that go back to it) and ISocial,
// whose friend operations answer through the stand-in. Friends and rankings are not built; their
// rows stay unfilled. Called by the composition root.
void InstallSocial();
/// Puts subsystem 12's process-wide holders back to their start (it has none yet).
void ResetSocialState();
/// Registers the scene components the mailbox's scene and row templates name.
void RegisterSocialComponents();
