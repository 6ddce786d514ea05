#pragma once
// Opening a popup or panel by its place below a named scene object.
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"

/// Shows the object at `path` below the object found by `name`; a missing one is logged.
inline void ShowChildOf(const char* name, const char* path) {
  engine::GameObject* root = engine::GameObject::Find(name);
  engine::GameObject* child = root ? root->Child(path) : nullptr;
  if (!child) {
    engine::Log::Error(std::string("missing scene object: ") + name + "/" + path);
    return;
  }
  child->SetActive(true);
}
