#pragma once
// What the lower layers may ask of start-up, login, scenes and platform services (subsystem 4).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

#include "core/language/LOCAL_LANGUAGE.h"
#include "core/records/eScene.h"

class IApp {
 public:
  static constexpr const char* kName = "IApp";
  static constexpr int kSubsystem = 4;
  virtual ~IApp() = default;

  /// Moves to SharedObject2::NextScene, through the loading screen when `loading`. Nothing when
  /// unavailable.
  virtual void MoveLoadingScene(bool loading) = 0;
  /// Asks for the main scene's information on behalf of `scene`. Nothing when unavailable.
  virtual void SendMainSceneInfo(eScene scene) = 0;
  /// Plays the numbered vibration pattern `index`. Nothing when unavailable.
  virtual void SetVibrator(const std::string& index) = 0;
  /// Stops the running vibration. Nothing when unavailable.
  virtual void StopVibe() = 0;
  /// Plays effect sound `index` of the sounds document once, unless effects are muted. Nothing
  /// when unavailable.
  virtual void PlayEffectSound(int index) = 0;
  /// The display language kept in the stored settings; DEFAULT when unavailable.
  virtual LOCAL_LANGUAGE SavedLanguage() = 0;
  /// Stores the display language (and saves the settings). Nothing when unavailable.
  virtual void SetSavedLanguage(LOCAL_LANGUAGE language) = 0;
  /// Build index of the current scene as the back key recorded it; 0 when unavailable.
  virtual int CurLevel() = 0;
  /// Asks the asset loader on "SceneManager" to load `fileName` of the category `functionCtg`
  /// ("Xml", "Stageground", ...). Nothing when unavailable.
  virtual void SetCoroutineFuntion(const std::string& functionCtg, const std::string& fileName, int mapIndex,
                                   int catchcount) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IApp& StandIn();
};
