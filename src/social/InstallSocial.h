#pragma once
// Installs what subsystem 12 has so far: the mail answers that ask for the mailbox's lists again
// and say what was taken or sent, and the mailbox's screen for the answers that go back to it. Friends,
// rankings and the mailbox screens are not built; their rows and operations stay unfilled and answer through
// the stand-ins. Called by the composition root.
void InstallSocial();
/// Puts subsystem 12's process-wide holders back to their start (it has none yet).
void ResetSocialState();
