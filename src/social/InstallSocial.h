#pragma once
// Installs subsystem 12: the friend scene with its follow, accept, deny and gift buttons and the
// friend-list and news answers (which also fill the mailbox's friend picker); another player's
// profile; the mailbox with its takes, notes and the note form, and its screen for the answers
// that go back to it; the messenger link; the rankings (the term and record rankings, the previous
// term's standings and the event aquarium's ranking popup); and ISocial. Called by the
// composition root.
void InstallSocial();
/// Puts subsystem 12's process-wide holders back to their start (the boss fish chosen last).
void ResetSocialState();
/// Registers the subsystem's components, which its scene and row files name, whatever layers are
/// installed.
void RegisterSocialComponents();
