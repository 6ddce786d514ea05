#pragma once
// Installs what subsystem 11 has so far: the answers that end a fishing round (the catch kept or
// sold) and the keep request. The aquarium scenes and their answers are not built; their rows and
// operations stay unfilled and answer through the stand-ins. Called by the composition root.
void InstallAquarium();
/// Puts subsystem 11's process-wide holders back to their start.
void ResetAquariumState();
