#pragma once
// The main menu's controller on "UI": the request burst of its start, the loading curtain it
// lifts, the hot-time ticker, the event, social and screenshot buttons and the language panel
// button.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/UIControls.h"

class MainMenu : public engine::Component {
 public:
  static constexpr float SPEED_MOVE_HOTTIME = -0.3f;
  static constexpr float kHottimeWrapX = -1030.0f;

  // Set in the scene.
  engine::Weak<engine::GameObject> Male, Female;
  engine::Weak<engine::GameObject> m_PanelMainButton, m_PanelOtherBtn, m_PanelTop, m_PanelUserData,
      m_PanelQuest;
  /// The clouds, with the children "cloude01" to "cloude06".
  engine::Weak<engine::GameObject> m_Cloude;
  engine::Weak<engine::GameObject> Obj_Hottime_Bg;
  std::vector<engine::Weak<engine::GameObject>> Obj_Hottime;  ///< the three ticker labels
  engine::Weak<engine::UIButton> naverBtn, facebookBtn, screenShotBtn, attendanceBtn, eventBtn, languageBtn;
  engine::Weak<engine::GameObject> optionPanel, languagePanel, loginErrorPopup;

  bool m_SceneLoadDone = false;  ///< loaded, and the loading curtain still up
  float m_LoadingStaticTime = 0;
  float m_LoadingTime = 0;
  int hottimeCount = 0;

  void OnLevelWasLoaded(int buildIndex) override;
  void Start() override;
  void Update() override;

  /// Shows the forum and screenshot buttons for Korean only, and wires the menu buttons.
  void SetButton();
  /// Shows up to three hot-time titles (keys of the server text table); none hides the ticker.
  void SetHottime(const std::vector<std::string>& hottimeList);
  void OnclickEvent();
  void OnclickAttendance();
  /// Opens the product's social page: the setting "mainmenu.social_page".
  void OnclickFaceBook();
  /// Writes the screen to ScreenShotPath() over the next frames.
  void OnclickScreenShot();
  void OnclickNaver() {}
  void onClickLanguageSelect();

  /// Opens the event page for the current character (the event and forum buttons).
  static void OpenEventPage();
  /// The event page's address for `charId`: the setting "mainmenu.event_server" followed by
  /// "index.html?name=" and the escaped id.
  static std::string EventPageUrl(const std::string& charId);
  /// "<persistent data>/GLShareImage.png".
  static std::filesystem::path ScreenShotPath();

 private:
  void ShowClouds();
  void StartSounds();
  engine::Routine ScreenShot();
};
