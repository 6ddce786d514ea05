/*
 * Keeps one process-wide GUI state: draw calls are recorded with the current colour and depth, and
 * clicks queued by ClickButton wait until a Button with the same text takes them.
 */
#include "platform/GUI.h"

#include <algorithm>

#include "platform/Time.h"

namespace engine {
namespace {

struct GuiState {
  Color color;
  int depth = 0;
  long long frame = -1;  // the frame `calls` belong to
  std::vector<GUI::Call> calls;
  std::vector<std::string> pendingClicks;
};

GuiState& S() {
  static GuiState s;
  return s;
}

void Record(GUI::Call::Kind kind, Rect rect, std::string_view text) {
  GuiState& s = S();
  // The first draw of a new frame clears the old calls; nothing has to run at the frame's end.
  if (s.frame != Time::frameCount()) {
    s.calls.clear();
    s.frame = Time::frameCount();
  }
  s.calls.push_back({kind, rect, std::string(text), s.color, s.depth});
}

}  // namespace

Color GUI::color() { return S().color; }
void GUI::SetColor(Color c) { S().color = c; }
int GUI::depth() { return S().depth; }
void GUI::SetDepth(int d) { S().depth = d; }

void GUI::Label(Rect rect, std::string_view text) { Record(Call::Kind::Label, rect, text); }

bool GUI::Button(Rect rect, std::string_view text) {
  Record(Call::Kind::Button, rect, text);
  auto& pending = S().pendingClicks;
  auto it = std::find(pending.begin(), pending.end(), text);
  if (it == pending.end()) return false;
  // Takes one click only: two queued clicks on "OK" answer two Button calls.
  pending.erase(it);
  return true;
}

void GUI::DrawTexture(Rect rect, std::string_view texture) { Record(Call::Kind::Texture, rect, texture); }

std::vector<GUI::Call> GUI::calls() {
  // Calls left from an earlier frame are still stored but not shown.
  return S().frame == Time::frameCount() ? S().calls : std::vector<Call>{};
}

void GUI::ClickButton(std::string text) { S().pendingClicks.push_back(std::move(text)); }

void GUI::Reset() { S() = GuiState{}; }

}  // namespace engine
