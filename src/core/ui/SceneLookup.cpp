/*
 * Finds scene objects and sets their text or visibility, with failed required lookups ending in
 * ErrorOnce. It keeps the messages already logged in one set shared by the whole process, so a
 * step repeated every frame does not flood the log. The SetLabel and SetActive helpers build on
 * the Required overloads and do the null checks for their callers. Optional and SetActiveIfThere
 * stay clear of the log.
 */
#include "core/ui/SceneLookup.h"

#include <set>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

namespace scenelookup {

namespace {

// A function-local static is built on first use, so the set exists however early the first lookup
// runs.
std::set<std::string, std::less<>>& Logged() {
  static std::set<std::string, std::less<>> logged;
  return logged;
}

}  // namespace

void ErrorOnce(std::string_view text) {
  // The whole message is the key: the same child path missing below two roots with different paths
  // gives two errors.
  if (Logged().emplace(text).second) engine::Log::Error(std::string(text));
}

void ResetForTests() { Logged().clear(); }

engine::GameObject* Required(engine::GameObject& root, std::string_view path) {
  engine::GameObject* obj = root.Child(path);
  if (!obj) ErrorOnce("missing scene object " + root.Path() + "/" + std::string(path) + "; step skipped");
  return obj;
}

engine::GameObject* Required(std::string_view name) {
  engine::GameObject* obj = engine::GameObject::Find(name);
  if (!obj) ErrorOnce("missing scene object " + std::string(name) + "; step skipped");
  return obj;
}

engine::GameObject* Required(std::string_view name, std::string_view path) {
  engine::GameObject* root = Required(name);
  // A missing root was already logged by the inner call, so nothing is added here.
  return root ? Required(*root, path) : nullptr;
}

engine::GameObject* Required(const engine::Weak<engine::GameObject>& ref, std::string_view what) {
  engine::GameObject* obj = ref.get();
  // There is no object to take a path from, so two components passing the same `what` share one
  // logged error.
  if (!obj) ErrorOnce("missing scene object " + std::string(what) + "; step skipped");
  return obj;
}

void MissingComponent(const engine::GameObject& obj, std::string_view kind) {
  ErrorOnce("no " + std::string(kind) + " on " + obj.Path() + "; step skipped");
}

engine::GameObject* Optional(engine::GameObject& root, std::string_view path) { return root.Child(path); }

void SetLabel(engine::GameObject& obj, const std::string& text) {
  if (auto* label = RequiredComponent<engine::UILabel>(obj, "label")) label->text = text;
}

void SetLabel(const engine::Weak<engine::GameObject>& ref, std::string_view what, const std::string& text) {
  if (engine::GameObject* obj = Required(ref, what)) SetLabel(*obj, text);
}

void SetLabel(engine::GameObject& root, std::string_view path, const std::string& text) {
  if (engine::GameObject* obj = Required(root, path)) SetLabel(*obj, text);
}

bool SetActive(engine::GameObject& root, std::string_view path, bool active) {
  engine::GameObject* obj = Required(root, path);
  if (obj) obj->SetActive(active);
  return obj != nullptr;
}

bool SetActive(std::string_view name, std::string_view path, bool active) {
  engine::GameObject* root = Required(name);
  return root && SetActive(*root, path, active);
}

void SetActiveIfThere(std::string_view name, std::string_view path, bool active) {
  // Find is called directly because Required would log a missing root as an error.
  engine::GameObject* root = engine::GameObject::Find(name);
  if (engine::GameObject* obj = root ? Optional(*root, path) : nullptr) obj->SetActive(active);
}

bool SetActive(const engine::Weak<engine::GameObject>& ref, std::string_view what, bool active) {
  engine::GameObject* obj = Required(ref, what);
  if (obj) obj->SetActive(active);
  return obj != nullptr;
}

}  // namespace scenelookup
