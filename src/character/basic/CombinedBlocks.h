#pragma once
// The worn-kit steps the basic and combined answers hand on to the supply and equipment holders.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

namespace CombinedBlocks {

/// The combined answer's supply block, handed over as it stands.
void RecvSupplyInfoCommendOK(const nlohmann::json& supplyInfo);
/// The combined answer's equipment block, handed over as it stands.
void RecvMyEquipCommendOK(const nlohmann::json& equipInfo);
/// Writes tutorial text `tutorialIndex` into the label of `tip`.
void ShowTutorial(const char* tutorialIndex, engine::GameObject& tip);
/// When the last ground bait was used up, takes it off the worn kit and redraws the fishing scene's
/// kit display.
void DropUsedUpGroundBait();

}  // namespace CombinedBlocks
