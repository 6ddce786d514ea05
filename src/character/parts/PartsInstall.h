#pragma once
// The character-parts and item-preview components of subsystem 5.

/// Registers the scene components of the part loading and the item preview.
void RegisterPartsComponents();
/// Puts the process-wide part state back to its start (tests, between cases).
void ResetPartsState();
