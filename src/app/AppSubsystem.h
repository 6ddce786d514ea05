#pragma once
// What start-up, login and scenes offer the lower layers (IApp). Operations whose screens do
// not exist yet answer as the stand-in does.
#include "core/interfaces/IApp.h"

class AppSubsystem final : public IApp {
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
