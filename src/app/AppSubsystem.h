#pragma once
// What start-up, login and scenes offer the lower layers (IScenes, IAssetLoading, IFeedback,
// ISavedLanguage): one object fills the four. Operations whose screens do not exist yet answer as
// the stand-in does.
#include "core/interfaces/IAssetLoading.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/ISavedLanguage.h"
#include "core/interfaces/IScenes.h"

class AppSubsystem final : public IScenes, public IAssetLoading, public IFeedback, public ISavedLanguage {
 public:
  void MoveLoadingScene(bool loading) override;
  void SendMainSceneInfo(eScene scene) override;
  void SetVibrator(const std::string& index) override;
  void StopVibe() override;
  void PlayEffectSound(int index) override;
  LOCAL_LANGUAGE SavedLanguage() override;
  void SetSavedLanguage(LOCAL_LANGUAGE language) override;
  int CurLevel() override;
  void SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName, int mapIndex,
                           int catchcount) override;
};
