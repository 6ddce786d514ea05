/*
 * Answers small questions about the device and toolkit controls, and edits text in place. The
 * platform and version calls read the device service afresh on each call; the version then goes
 * through ReplaceString. The control helpers accept a null object or one without the control:
 * getters return a neutral value and setters do nothing.
 */
#include "core/util/Utility.h"

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UIControls.h"

using engine::RuntimePlatform;

eRUNPLATFORM Utility::GetPlatform() { return GetPlatform(engine::Services::Device()->Platform()); }

eRUNPLATFORM Utility::GetPlatform(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXPlayer:
      return eRUNPLATFORM::MacEditor;
    case RuntimePlatform::WindowsPlayer:
      return eRUNPLATFORM::WindowEditor;
    case RuntimePlatform::IPhonePlayer:
      return eRUNPLATFORM::iOS;
    case RuntimePlatform::Android:
      return eRUNPLATFORM::Android;
    case RuntimePlatform::WSAPlayerX86:
    case RuntimePlatform::WSAPlayerX64:
      return eRUNPLATFORM::WSAStore;
    case RuntimePlatform::WSAPlayerARM:
      return eRUNPLATFORM::WSAPhone;
    // Linux leaves the switch and shares the final return with values that match no case.
    case RuntimePlatform::LinuxPlayer:
      break;
  }
  return eRUNPLATFORM::None;
}

float Utility::GetSliderValue(const engine::GameObject* slider) {
  const auto* bar = slider ? slider->GetComponent<engine::UIProgressBar>() : nullptr;
  return bar ? bar->value() : 0.0f;
}

void Utility::SetSliderValue(engine::GameObject* slider, float value) {
  if (auto* bar = slider ? slider->GetComponent<engine::UIProgressBar>() : nullptr) bar->SetValue(value);
}

bool Utility::GetToggleValue(const engine::GameObject* toggle) {
  const auto* t = toggle ? toggle->GetComponent<engine::UIToggle>() : nullptr;
  return t && t->value();
}

void Utility::SetToggleValue(engine::GameObject* toggle, bool value) {
  if (auto* t = toggle ? toggle->GetComponent<engine::UIToggle>() : nullptr) t->SetValue(value);
}

// Trims a local copy. For "1.2.3_full", both flags give "123", while trimDots alone gives
// "123_full".
std::string Utility::GetVersionWithTrim(bool trimDataSplitInfo, bool trimDots) {
  std::string version = engine::Services::Device()->AppVersion();
  if (trimDataSplitInfo) {
    ReplaceString(version, "_full", "");
    ReplaceString(version, "_split", "");
  }
  if (trimDots) ReplaceString(version, ".", "");
  return version;
}

void Utility::ReplaceString(std::string& str, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position without moving `start` on, so the loop below would
  // not end.
  if (from.empty()) return;
  std::string out;
  std::size_t start = 0;
  // Searching resumes behind the match in the source text, so inserted text is not searched again.
  // Replacing "a" by "aa" in "aba" gives "aabaa" and stops.
  for (std::size_t at = str.find(from); at != std::string::npos; at = str.find(from, start)) {
    out.append(str, start, at - start).append(to);
    start = at + from.size();
  }
  out.append(str, start, std::string::npos);
  // `str` is unchanged until this point, which keeps `from` and `to` valid even when they are
  // views into it.
  str = std::move(out);
}

void Utility::ReplaceString(std::string& str, char from, char to) {
  for (char& c : str) {
    if (c == from) c = to;
  }
}
