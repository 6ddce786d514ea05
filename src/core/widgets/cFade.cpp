/*
 * Moves an opacity value by direction, speed and frame time, then draws one texture over the whole
 * screen with it. At a speed of 0.5 a full fade takes two seconds.
 */
#include "core/widgets/cFade.h"

#include <algorithm>

#include "platform/GUI.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace {
constexpr const char* kTexture = "UI_Image/createno_click";
constexpr float kFadeOutAfter = 7;
}  // namespace

void cFade::Start() {
  fadeInTexture = engine::Resources::Load<engine::Texture>(kTexture);
  alpha = 0;
  fadeDir = 1;
}

void cFade::OnGUI() {
  const float dt = engine::Time::deltaTime();
  wait_time += dt;
  alpha += fadeDir * fadeSpeed * dt;
  // Once the time is up, this turns the direction back on each pass, so fadeIn() no longer has a
  // lasting effect.
  if (wait_time > kFadeOutAfter) fadeDir = -1;
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  engine::Color c = engine::GUI::color();
  c.a = alpha;
  engine::GUI::SetColor(c);
  engine::GUI::SetDepth(drawDepth);
  if (!fadeInTexture) return;
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  engine::GUI::DrawTexture(engine::Rect{0, 0, w, h}, fadeInTexture->name);
}
