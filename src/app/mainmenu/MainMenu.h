#pragma once
// The main menu's controller on "UI": the request burst of its start, the loading curtain it
// lifts, the hot-time ticker, and the event page.
#include <string>
#include <vector>

#include "platform/GameObject.h"

class MainMenu : public engine::Component {
 public:
  static constexpr float SPEED_MOVE_HOTTIME = -0.3f;
  static constexpr float kHottimeWrapX = -1030.0f;

  bool m_SceneLoadDone = false;
  float m_LoadingStaticTime = 0;
  float m_LoadingTime = 0;
  int hottimeCount = 0;

  void OnLevelWasLoaded(int buildIndex) override;
  void Start() override;
  void Update() override;

  /// Shows up to three hot-time titles (keys of the server text table); none hides the ticker.
  void SetHottime(const std::vector<std::string>& hottimeList);
  /// Opens the event page for the current character.
  void OnclickEvent();
  /// The event page's address for `charId`: the setting "mainmenu.event_server" followed by
  /// "index.html?name=" and the escaped id.
  static std::string EventPageUrl(const std::string& charId);

 private:
  engine::GameObject* HottimeLabel(int i) const;
};
