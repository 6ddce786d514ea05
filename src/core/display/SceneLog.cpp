/*
 * Keeps the newest lines in a fixed array that fills from the top; once it is full, each new line
 * pushes out the oldest.
 */
#include "core/display/SceneLog.h"

#include <algorithm>

#include "platform/GUI.h"
#include "platform/Screen.h"

void SceneLog::AddLog(const std::string& log) {
  if (!show) return;
  const std::string line = std::to_string(count) + " " + log;
  if (count < kLines) {
    logs[static_cast<size_t>(count)] = line;
  } else {
    std::rotate(logs.begin(), logs.begin() + 1, logs.end());
    logs.back() = line;
  }
  ++count;
}

void SceneLog::OnGUI() {
  if (!show) return;
  const engine::Color before = engine::GUI::color();
  engine::GUI::SetColor(engine::Color{1, 0, 1, 1});
  constexpr float kLineHeight = 20;
  const float width = static_cast<float>(engine::Screen::Width());
  for (int i = 0; i < kLines; ++i) {
    engine::GUI::Label(engine::Rect{0, kLineHeight * static_cast<float>(i), width, kLineHeight},
                       logs[static_cast<size_t>(i)]);
  }
  engine::GUI::SetColor(before);
}
