#pragma once
// The lucky machine's scene components.

/// Registers the lucky machine's controller, screen data and buttons.
void RegisterLuckComponents();
