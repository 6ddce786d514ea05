/*
 * Thin wrappers around the scene lookup that accept null, so callers can pass the result of Part
 * straight to Show or SetText without a check of their own.
 */
#include "character/ui/Widgets.h"

#include <set>

#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace kitui {

void WarnOnce(std::string_view text) {
  static std::set<std::string, std::less<>> logged;
  // emplace reports true only for a text not yet in the set.
  if (logged.emplace(text).second) engine::Log::Warning(text);
}

engine::GameObject* Part(engine::GameObject& root, const std::string& path) {
  return scenelookup::Required(root, path);
}

void SetText(engine::GameObject* obj, const std::string& text) {
  if (obj) scenelookup::SetLabel(*obj, text);
}

void Show(engine::GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace kitui
