#pragma once
// The current stage of the fishing scene, as the kit handlers check it before they redraw the
// fishing scene's display.
namespace engine {
class GameObject;
}

namespace kitstage {

/// The scene object that carries the ground of the current map's current stage, once the stage
/// is loaded; null when it is not. A map id the map table lacks, or a stage number outside the
/// map's stage list, is logged and answers null.
engine::GameObject* LoadedStageGround();

}  // namespace kitstage
