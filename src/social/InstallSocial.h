#pragma once
// Installs what subsystem 12 has so far: the friend scene (its controller `CreateScrool`, tabs
// and rows in `friends/`, with the friend-list and news answers, which also fill the mailbox's
// friend picker), the mail answers that ask for the mailbox's lists again and say what was taken
// or sent, and the mailbox's screen for the answers that go back to it. Follow and unfollow,
// profiles, gifts, rankings and the mailbox screens are not built; their rows and operations
// stay unfilled and answer through the stand-ins. Called by the composition root.
void InstallSocial();
/// Puts subsystem 12's process-wide holders back to their start (it has none yet).
void ResetSocialState();
/// Registers the friend scene's components, which its scene and row files name, whatever
/// layers are installed.
void RegisterSocialComponents();
