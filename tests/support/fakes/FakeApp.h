/*
 * Lets a test observe or steer four application interfaces through one object. Action calls are
 * forwarded to std::function hooks that the test assigns, while the language and level queries are
 * answered from plain fields that it can set or read directly.
 */
#pragma once
// The test fake of IScenes, IAssetLoading, IFeedback, ISavedLanguage.
#include <functional>
#include <string>

#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/ISavedLanguage.h"
#include "core/interfaces/IScenes.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

// The Interfaces alias repeats the base list, so a change to one needs the same change in the
// other.
struct FakeApp final : IScenes, IAssetLoading, IFeedback, ISavedLanguage {
  using Interfaces = Fills<IScenes, IAssetLoading, IFeedback, ISavedLanguage>;
  // Hooks start empty, and invoking an empty std::function directly throws bad_function_call;
  // hence the overrides go through CallIfSet.
  std::function<void(bool)> moveLoadingScene;
  std::function<void(eScene)> sendMainSceneInfo;
  std::function<void(const std::string&)> setVibrator;
  std::function<void()> stopVibe;
  std::function<void(int)> playEffectSound;
  // Both language overrides share this field: a test can preset what is read, or check what was
  // stored.
  LOCAL_LANGUAGE savedLanguage = LOCAL_LANGUAGE::DEFAULT;
  void MoveLoadingScene(bool loading) override { CallIfSet(moveLoadingScene, loading); }
  void SendMainSceneInfo(eScene scene) override { CallIfSet(sendMainSceneInfo, scene); }
  void SetVibrator(const std::string& index) override { CallIfSet(setVibrator, index); }
  void StopVibe() override { CallIfSet(stopVibe); }
  void PlayEffectSound(int index) override { CallIfSet(playEffectSound, index); }
  LOCAL_LANGUAGE SavedLanguage() override { return savedLanguage; }
  void SetSavedLanguage(LOCAL_LANGUAGE language) override { savedLanguage = language; }
  // No override writes this, so the level stays 0 until the test changes it.
  int curLevel = 0;
  int CurLevel() override { return curLevel; }
  // Takes functionCtg, fileName, mapIndex, catchcount in that order; swapping two arguments of the
  // same type would still compile.
  std::function<void(const std::string&, const std::string&, int, int)> setCoroutineFuntion;
  void SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName, int mapIndex,
                           int catchcount) override {
    CallIfSet(setCoroutineFuntion, functionCtg, fileName, mapIndex, catchcount);
  }
};

}  // namespace testenv
