#pragma once
// Fixture base: a fresh engine (objects, clock, input, scenes) per test, and a
// private assets folder for scene and template files written by the test.
#include <gtest/gtest.h>

#include <string>

#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

namespace testenv {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::Clear();
    UsePrivateDataFolders(data_);
    engine::Services::Reset();
    engine::Screen::Reset();
    engine::Scenes::ResetForTests();
    engine::Runtime::Reset();
  }
  void TearDown() override {
    engine::Runtime::Reset();
    engine::Scenes::ResetForTests();
    engine::Services::Reset();
    engine::Settings::Clear();
    UsePrivateDataFolders(sharedData());
  }
  /// Points the assets folder at a temp dir; returns it.
  const TempDir& UseTempAssets() {
    engine::Settings::Set("assets.dir", assets_.str());
    engine::Scenes::ResetForTests();
    return assets_;
  }
  void WriteAsset(const std::string& relPath, const std::string& text) {
    WriteFile(assets_.path() / relPath, text);
  }
  void Step(int frames = 1) { engine::Runtime::Get().StepFrames(frames); }

 private:
  TempDir assets_;
  TempDir data_;
};

}  // namespace testenv
