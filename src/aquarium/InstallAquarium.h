#pragma once
// Installs what subsystem 11 has so far: the aquarium scene's controller with its tank and fish
// lists and the swimming fish, the fish information and tank-list popups, the tank actions
// (harvest, representative tank, tank sale, moving a fish), the answers that end a fishing round
// (the catch kept or sold) and the aquarium's requests. The friend's and the event aquarium are
// not built; their rows and operations stay unfilled and answer through the stand-ins. Called by
// the composition root.
void InstallAquarium();
/// Registers the components the aquarium's scene and templates name (whatever is installed).
void RegisterAquariumComponents();
/// Puts subsystem 11's process-wide holders back to their start.
void ResetAquariumState();
