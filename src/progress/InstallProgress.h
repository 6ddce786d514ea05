#pragma once
// Subsystem 13's scene components, registered whatever layers are installed.

void RegisterProgressComponents();
