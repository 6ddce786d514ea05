#pragma once
// The lucky machine's scene components.

/// Registers the lucky machine's controller, screen data and buttons.
void RegisterLuckComponents();
/// Binds the lucky machine's answers and the caught chest's.
void BindLuckAnswers();
