/*
 * Switches the ground-bait model between its kinds: HideModels clears them and returns the model,
 * which the caller passes to ShowModel.
 */
#include "character/ingame/GroundBaitModel.h"

#include <array>

#include "character/ui/Widgets.h"
#include "platform/GameObject.h"

using engine::GameObject;

namespace kitgbait {

namespace {

// Must hold every name ModelChild can return; one left out would stay visible after HideModels.
constexpr std::array<const char*, 5> kChildren = {"Gbait_c", "Gbait_b", "Gbait_a", "Gbait_high", "GbaitStar"};

}  // namespace

const char* ModelChild(const std::string& id) {
  if (id == "A2020_3_Gbait_1") return "Gbait_c";
  if (id == "A2030_3_Gbait_2") return "Gbait_b";
  if (id == "A2040_3_Gbait_3") return "Gbait_a";
  if (id == "A2050_3_Gbait_4") return "Gbait_high";
  // Two ids share the star model.
  if (id == "A2060_3_Gbait_5" || id == "A7001_3_Gbait_1") return "GbaitStar";
  return nullptr;
}

GameObject* HideModels() {
  GameObject* model = GameObject::FindWithTag("Gbait");
  if (!model) {
    kitui::WarnOnce("no ground-bait model (tag \"Gbait\") in the scene");
    return nullptr;
  }
  for (const char* child : kChildren) kitui::Show(kitui::Part(*model, child), false);
  return model;
}

// Hides nothing itself, so HideModels has to run first to keep a single kind visible.
void ShowModel(GameObject& model, const std::string& id) {
  if (const char* child = ModelChild(id)) kitui::Show(kitui::Part(model, child), true);
}

}  // namespace kitgbait
