#include "character/ui/Widgets.h"

#include <set>

#include "core/state/SharedObject2.h"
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

void MaskOnOff(bool isOn) {
  if (SharedObject2::GetInstance()->currentScene != "Scene_Ingame") return;
  engine::GameObject* ui = engine::GameObject::Find("UI Root (2D)");
  if (engine::GameObject* mask = ui ? ui->Child("Camera_ui/Anchor_Right/BgMask/bg") : nullptr) mask->SetActive(isOn);
}

std::string GradeIcon(std::string_view grade) {
  if (grade == "0") return "itembox_normal";
  if (grade == "1") return "itembox_legend";
  if (grade == "2") return "itembox_rare";
  if (grade == "3") return "itembox_unique";
  return "itembox_empty";
}

}  // namespace kitui
