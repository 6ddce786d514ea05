#pragma once
// Fakes of the higher subsystems' interfaces for tests of the lower layers: each operation
// calls the function a test sets, or does nothing (a query answers its default).
//
//   auto& character = testenv::InstallFake<FakeCharacter>();
//   character.sendMainInfo = [&](eScene s) { ... };
#include <functional>
#include <memory>
#include <string>

#include "core/interfaces/IApp.h"
#include "core/interfaces/IAquarium.h"
#include "core/interfaces/ICharacter.h"
#include "core/interfaces/IFight.h"
#include "core/interfaces/IFishingSession.h"
#include "core/interfaces/IGameData.h"
#include "core/interfaces/IProgress.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"

namespace testenv {

/// Installs a fresh `Fake` in its interface's slot and returns it; the slot must be empty.
template <class Fake>
Fake& InstallFake() {
  auto fake = std::make_unique<Fake>();
  Fake& ref = *fake;
  Subsystems::Install<typename Fake::Interface>(std::move(fake));
  return ref;
}

template <class F, class... Args>
auto CallIfSet(const std::function<F>& fn, Args&&... args) {
  using R = typename std::function<F>::result_type;
  if (fn) return fn(std::forward<Args>(args)...);
  return R{};
}

struct FakeGameData final : IGameData {
  using Interface = IGameData;
  std::function<void()> loadFishInfoXml;
  void LoadFishInfoXml() override { CallIfSet(loadFishInfoXml); }
};

struct FakeApp final : IApp {
  using Interface = IApp;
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
};

struct FakeCharacter final : ICharacter {
  using Interface = ICharacter;
  std::function<void(eScene)> sendMainInfo;
  std::function<void(eScene, const std::string&)> sendInventoryInfo;
  std::function<void()> initRevisionPenal;
  void SendMainInfo(eScene scene) override { CallIfSet(sendMainInfo, scene); }
  void SendInventoryInfo(eScene scene, const std::string& ctg) override {
    CallIfSet(sendInventoryInfo, scene, ctg);
  }
  void InitRevisionPenal() override { CallIfSet(initRevisionPenal); }
  std::function<void()> setParts;
  std::function<void()> sendStatInfo;
  void SetParts() override { CallIfSet(setParts); }
  void SendStatInfo() override { CallIfSet(sendStatInfo); }
  CharacterBasicInfo basicInfo;
  CharacterBasicInfo BasicInfo() override { return basicInfo; }
};

struct FakeFight final : IFight {
  using Interface = IFight;
  eFightingFishState fishState = eFightingFishState::eFightingFishState_Normal;
  eFightingFishState GetFishState(engine::GameObject&) override { return fishState; }
};

struct FakeFishingSession final : IFishingSession {
  using Interface = IFishingSession;
  std::function<bool()> netErrorStageReset;
  bool NetErrorStageReset() override { return CallIfSet(netErrorStageReset); }
  eIngameState gameState = eIngameState::eIngameState_Ready;
  std::function<void(const std::string&)> sendSellFish;
  eIngameState GameState() override { return gameState; }
  void SendSellFish(const std::string& fishSeq) override { CallIfSet(sendSellFish, fishSeq); }
};

struct FakeAquarium final : IAquarium {
  using Interface = IAquarium;
  std::function<void(int)> sendFriendAquaCasting;
  void SendFriendAquaCasting(int fishSeq) override { CallIfSet(sendFriendAquaCasting, fishSeq); }
};

struct FakeShop final : IShop {
  using Interface = IShop;
  std::function<void()> sendLevShop;
  void SendLevShop() override { CallIfSet(sendLevShop); }
};

struct FakeSocial final : ISocial {
  using Interface = ISocial;
  std::function<void(engine::GameObject&)> resetFriendship;
  void ResetFriendship(engine::GameObject& friendInfoManager) override {
    CallIfSet(resetFriendship, friendInfoManager);
  }
};

struct FakeProgress final : IProgress {
  using Interface = IProgress;
  std::function<void(bool)> showLevelPopUp;
  void ShowLevelPopUp(bool landing) override { CallIfSet(showLevelPopUp, landing); }
  std::function<void()> checkCompQuest;
  void CheckCompQuest() override { CallIfSet(checkCompQuest); }
};

}  // namespace testenv
