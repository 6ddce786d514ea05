#pragma once
// The controller on the persistent object "SceneManager": it opens the title scene, performs
// every scene change, runs the per-frame duties, plays the one-shot effect sounds, keeps the
// registry of the language-dependent tables and an on-screen log.
#include <string>

#include "core/language/LocalTableList.h"
#include "core/language/LocalTableSetter.h"
#include "platform/GameObject.h"

class Touch_Block_Check;

class SceneManager : public engine::Component {
 public:
  static constexpr int kLogLines = 30;

  /// The cached instance; else the first one among the loaded objects; else a new persistent
  /// object "SceneManager" carrying one.
  static SceneManager* GetInstance();

  std::string m_sCurScene = "Scene_Logo";  ///< the scene whose load this controller started last
  bool m_bLog = true;
  int m_LogCount = 0;
  std::string m_LogText;
  engine::Weak<engine::GameObject> m_MusicSound;
  engine::Weak<engine::GameObject> m_EffectSound;
  LocalTableList localList;
  engine::Weak<Touch_Block_Check> Script_TouchBlock;

  ~SceneManager() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  /// The scene change to SharedObject2::NextScene: touch blocker, back-button stacks emptied,
  /// then the loading screen with a random tip when `Loading`, else the scene load at once.
  void MoveLoadingScene(bool Loading);
  /// Re-dresses the player's model in its worn parts (the character layer does it); while the
  /// model is absent SharedObject2::SetParts stays set and the next frame tries again.
  void SetParts();
  /// Records and loads a scene directly.
  void SetNewScene(const std::string& sScene);
  /// NextScene = `sScene`, then SetNewScene.
  void SetNewSceneByName(const std::string& sScene);

  /// Plays sound `iIndex` of the sound table once on "EffectSound", unless effects are muted.
  void PlayEffectSound(int iIndex);
  /// The same by clip name.
  void PlayEffectSound(const std::string& sname);

  /// Reloads every registered language-dependent table, in registration order.
  void SetLocalTabel() { localList.SetLocalTabel(); }

  /// Adds a line to the on-screen log; the 30th line empties it.
  void LogText(const std::string& text);
  void ResetLogText();

  /// Keeps the screen on the side of landscape the device is held in.
  static void CheckViewRot();

 private:
  Touch_Block_Check* TouchBlock();
  static inline engine::Weak<SceneManager> s_Instance;
};
