#pragma once
// Installs what subsystem 12 has so far: the friend scene (its controller `CreateScrool`, tabs
// and rows in `friends/`, with the friend-list and news answers, which also fill the mailbox's
// friend picker); the mailbox (its requests, the list, take and note answers, the dispatcher's
// mail reactions, and its screen for the answers that go back to it); and ISocial, whose friend
// operations answer through the stand-in. Follow and unfollow, profiles, gifts, the note form and
// rankings are not built; their rows stay unfilled. Called by the composition root.
void InstallSocial();
/// Puts subsystem 12's process-wide holders back to their start (it has none yet).
void ResetSocialState();
/// Registers the friend scene's and the mailbox's components, which their scene and row files
/// name, whatever layers are installed.
void RegisterSocialComponents();
