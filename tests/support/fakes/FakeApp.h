#pragma once
// The test fake of IApp.
#include <functional>
#include <string>

#include "core/interfaces/IApp.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeApp final : IApp {
  using Interfaces = Fills<IApp>;
  std::function<void(bool)> moveLoadingScene;
  std::function<void(eScene)> sendMainSceneInfo;
  std::function<void(const std::string&)> setVibrator;
  std::function<void()> stopVibe;
  std::function<void(int)> playEffectSound;
  LOCAL_LANGUAGE savedLanguage = LOCAL_LANGUAGE::DEFAULT;
  void MoveLoadingScene(bool loading) override { CallIfSet(moveLoadingScene, loading); }
  void SendMainSceneInfo(eScene scene) override { CallIfSet(sendMainSceneInfo, scene); }
  void SetVibrator(const std::string& index) override { CallIfSet(setVibrator, index); }
  void StopVibe() override { CallIfSet(stopVibe); }
  void PlayEffectSound(int index) override { CallIfSet(playEffectSound, index); }
  LOCAL_LANGUAGE SavedLanguage() override { return savedLanguage; }
  void SetSavedLanguage(LOCAL_LANGUAGE language) override { savedLanguage = language; }
  int curLevel = 0;
  int CurLevel() override { return curLevel; }
  std::function<void(const std::string&, const std::string&, int, int)> setCoroutineFuntion;
  void SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName, int mapIndex,
                           int catchcount) override {
    CallIfSet(setCoroutineFuntion, functionCtg, fileName, mapIndex, catchcount);
  }
};

}  // namespace testenv
