#include "character/ui/Widgets.h"

#include <set>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

namespace kitui {

void WarnOnce(std::string_view text) {
  static std::set<std::string, std::less<>> logged;
  if (logged.emplace(text).second) engine::Log::Warning(text);
}

engine::GameObject* Part(engine::GameObject& root, const std::string& path) {
  engine::GameObject* obj = root.Child(path);
  if (!obj) WarnOnce(root.name() + "/" + path + ": not in the scene; skipped");
  return obj;
}

void SetText(engine::GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (auto* label = obj->GetComponent<engine::UILabel>()) {
    label->text = text;
  } else {
    WarnOnce(obj->name() + ": no label; skipped");
  }
}

void Show(engine::GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace kitui
