#pragma once
// Sprites on a made-up atlas, and the sprite names they show frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"

namespace coretest {

/// A new object's sprite on an atlas of `sprites` (in atlas order), showing `shown`.
inline engine::UISprite* AtlasSprite(std::vector<engine::SpriteInfo> sprites, const std::string& shown) {
  auto atlas = std::make_shared<engine::Atlas>();
  atlas->sprites = std::move(sprites);
  auto* sprite = engine::GameObject::Create("Anim")->AddComponent<engine::UISprite>();
  sprite->atlas = atlas;
  sprite->spriteName = shown;
  return sprite;
}

/// Runs `n` frames of `dt` seconds and returns the sprite name shown after each.
inline std::vector<std::string> Frames(engine::UISprite* sprite, int n, float dt) {
  std::vector<std::string> shown;
  for (int i = 0; i < n; ++i) {
    engine::Runtime::Get().Step(dt);
    shown.push_back(sprite->spriteName);
  }
  return shown;
}

}  // namespace coretest
