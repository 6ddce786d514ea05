#pragma once
// Steps the scene tests share: waiting for the answers of the requests sent, finding an object
// by path (hidden ones too) and clicking it as the player does.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/state/SharedObject2.h"
#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "support/ScenePaths.h"

namespace testenv {

/// Steps frames until no request waits for its answer.
/// Wall time bounds the wait (30 s): the peer's thread can be held back on a loaded machine.
inline bool StepUntilAnswered() {
  const SharedObject2& so = *SharedObject2::GetInstance();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (so.m_SendPacketList.empty()) return true;
    engine::Runtime::Get().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return so.m_SendPacketList.empty();
}

/// The object at `path` from a root of that name, hidden ones too; null when there is none.
inline engine::GameObject* ObjectAt(const std::string& path) {
  const auto slash = path.find('/');
  engine::GameObject* root = nullptr;
  for (engine::GameObject* r : engine::Runtime::Get().roots()) {
    if (!root && r->name() == path.substr(0, slash)) root = r;
  }
  if (!root || slash == std::string::npos) return root;
  return root->Child(path.substr(slash + 1));
}

/// Clicks the object at `path` as the player does, then lets the half-second debounce pass.
inline void ClickAsPlayer(const std::string& path) {
  engine::GameObject* o = ObjectAt(path);
  ASSERT_NE(o, nullptr) << path;
  ASSERT_TRUE(engine::Input::IsClickable(o)) << path;
  engine::Input::Click(o);
  engine::Runtime::Get().Step();
  engine::Runtime::Get().StepSeconds(0.6);
}

/// Clicks the handler `kind` on the object at `path` (a shown root), past the click debounce, with
/// the sent list cleared first.
inline void ClickHandler(const std::string& path, const char* kind) {
  engine::Runtime::Get().StepSeconds(1);
  engine::GameObject* obj = At(path);
  ASSERT_NE(obj, nullptr) << path;
  auto* handler = dynamic_cast<ButtonManager*>(obj->GetComponentByName(kind));
  ASSERT_NE(handler, nullptr) << path << " " << kind;
  SharedObject2::GetInstance()->m_SendPacketList.clear();
  handler->OnClick();
}

}  // namespace testenv
