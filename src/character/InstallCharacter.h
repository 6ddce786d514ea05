#pragma once
// Installs subsystem 5: its scene components, its interfaces (ICharacterRequests, IKitRequests,
// ICharacterFacts, ICharacterModel) and its dispatch handlers. Called by the composition root.
void InstallCharacter();
/// Registers subsystem 5's scene components (once), so that scene files naming them load.
void RegisterCharacterComponents();
/// Puts subsystem 5's process-wide holders back to their start state: the stat records, the
/// worn kit and the legacy item lists (tests, between cases).
void ResetCharacterState();
