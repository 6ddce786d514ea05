#pragma once
// A fresh engine, resources and GUI state around each widget test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GUI.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "support/EngineTest.h"

class WidgetTest : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Clean();
  }
  void TearDown() override {
    Clean();
    EngineTest::TearDown();
  }
  static void Clean() {
    engine::Runtime::Reset();
    engine::Resources::ResetForTests();
    engine::GUI::Reset();
  }
};

/// Names of `objs`, in order.
inline std::vector<std::string> Names(const std::vector<engine::GameObject*>& objs) {
  std::vector<std::string> out;
  for (auto* o : objs) out.push_back(o->name());
  return out;
}

/// An atlas made in memory, sprites in atlas order.
inline std::shared_ptr<engine::Atlas> MakeAtlas(std::string name, std::vector<engine::SpriteInfo> sprites) {
  auto a = std::make_shared<engine::Atlas>();
  a->name = std::move(name);
  a->sprites = std::move(sprites);
  return a;
}
