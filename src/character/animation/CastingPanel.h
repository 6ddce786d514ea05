#pragma once
// The casting result panel: the casting grade, ground bait and bait rows, shown ones stacked
// from the top without gaps, filled from the cast's flags which are then cleared.
#include <array>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace CastingPanel {

/// The three row positions from the top.
inline constexpr std::array<engine::Vector3, 3> kRowPositions = {
    {{0, 40, -680}, {0, -50, -680}, {0, -140, -680}}};

/// The panel "Camera_ui/Anchor/Casting_After_Effect" under "UI Root (2D)", or null.
engine::GameObject* Find();
/// Resets, fills and stacks the rows of `panel`, then clears the cast's flags.
void Fill(engine::GameObject& panel, const std::array<engine::Vector3, 3>& rowPositions);

}  // namespace CastingPanel
