#pragma once
// The reel's benchmarks share the reel widget as the fishing scene holds it and a fish on the line.
#include <memory>
#include <string>

#include "core/state/GameDataObject.h"
#include "fishing/fight/InstallFight.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "platform/Models.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace reelbench {

inline constexpr const char* kUi = R"scene(
object "UI Root (2D)"
object "UI Root (2D)/Camera_ui"
  component Camera
    orthographic = true
    nearClipPlane = -10
object "UI Root (2D)/Camera_ui/Anchor_Right"
object "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1"
object "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Reel_BG"
  component BoxCollider
    size = (2, 2, 0)
  component cReel2
object "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Progress Bar2_01"
  component UIProgressBar
object "UI Root (2D)/Camera_ui/Anchor_Center"
object "UI Root (2D)/Camera_ui/Anchor_Center/Panel_fish_info_01"
object "UI Root (2D)/Camera_ui/Anchor_Center/Panel_fish_info_01/Sprite (icon_warning)" active=false
)scene";

/// A fresh runtime with the reel widget's UI root on an 800 x 600 screen.
inline void OpenReelUi(const std::string& label) {
  engine::Runtime::Reset();
  RegisterFightComponents();
  engine::Camera::SetScreenSize(800, 600);
  engine::Instantiate(engine::TemplateFromText(kUi, label), nullptr, std::string("UI Root (2D)"));
}

/// Puts a fish of `strength` (`remain` left) on the line, its fighting object `depth` out.
inline cFightingFish* HookFish(float strength, float remain, float depth) {
  auto fish = std::make_shared<cFish>();
  fish->m_FightingFishInfo.m_fStrength = strength;
  fish->m_FightingFishInfo.m_fRemainStrength = remain;
  engine::GameObject* object = engine::GameObject::Create(cFishBase::kFightingName);
  object->SetPosition({0, 0, depth});
  cFightingFish* behaviour = object->AddComponent<cFightingFish>();
  fish->m_FightingObject = object;
  GameDataObject::GetInstance()->m_Fish = fish;
  return behaviour;
}

}  // namespace reelbench
