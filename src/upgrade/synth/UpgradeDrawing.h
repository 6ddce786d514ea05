#pragma once
// Drawing steps the two material screens share: items, frames, stars and popups.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scenes.h"

namespace upgradedrawing {

/// A numbered UI text.
std::string Text(const char* number);
/// The server text of `key`; empty for an empty key.
std::string ServerText(const std::string& key);
void SetSprite(engine::GameObject* obj, const std::string& name);
void SetSprite(engine::GameObject& root, const std::string& path, const std::string& name);
void Show(engine::GameObject* obj, bool shown);
/// A star shown for a level other than "0".
void ShowStar(engine::GameObject* star, const std::string& level);
/// 0 to 3 for a known grade.
std::optional<int> GradeIndex(const std::string& grade);
/// The frame of a grade; the empty frame for an unknown one.
std::string GradeBox(const std::string& grade);
/// The rod picture for a rod, the float picture for a float; both hidden for anything else.
void ShowRodOrFloat(engine::GameObject& root, const std::string& rodPath, const std::string& floatPath,
                    const std::string& itemId);
void ShowEnchant(engine::GameObject& root, const std::string& path, const std::string& level);
/// An item's frame, picture, name, enchant and star under `base` (a path ending in "/" or empty).
void DrawItem(engine::GameObject& root, const std::string& base, const nlohmann::json& item,
              const char* nameLabel);
/// A popup's item: picture, frame and name; its star when `star`, else the star hidden.
void DrawPopupItem(engine::GameObject& popup, const nlohmann::json& item, const char* nameLabel, bool star);
/// `tmpl` made under `parent` at `position`, unit scale and no rotation.
engine::GameObject* Make(const engine::Template& tmpl, engine::GameObject& parent, engine::Vector3 position,
                         const std::optional<std::string>& name = std::nullopt);

}  // namespace upgradedrawing
