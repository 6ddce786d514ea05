#pragma once
// The fishing scene's ground-bait model (the scene object tagged "Gbait"): one child per kind of
// ground bait, at most one shown.
#include <string>

namespace engine {
class GameObject;
}

namespace kitgbait {

/// The child that shows ground bait `id`; null for an id without a model.
const char* ModelChild(const std::string& id);
/// The model with all five kinds hidden; null (one warning) when the scene has none.
engine::GameObject* HideModels();
/// Shows the kind of ground bait `id` on `model`; nothing for an id without a model.
void ShowModel(engine::GameObject& model, const std::string& id);

}  // namespace kitgbait
