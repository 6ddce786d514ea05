#pragma once
// A fresh runtime, atlas library and GUI state around each widget test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GUI.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    engine::Runtime::Reset();
    engine::UIAtlas::RemoveAll();
    engine::GUI::Reset();
  }
  static void Step(int frames = 1) { engine::Runtime::Get().StepFrames(frames); }
};

/// Names of `objs`, in order.
inline std::vector<std::string> Names(const std::vector<engine::GameObject*>& objs) {
  std::vector<std::string> out;
  for (auto* o : objs) out.push_back(o->name());
  return out;
}
