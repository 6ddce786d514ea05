#pragma once
// Where the return button of a screen leads, as one table: the first row whose condition holds
// names the next scene, whether the loading screen shows, and the row's own step.
#include <array>
#include <string_view>

/// What a row matches.
enum class ReturnWhen {
  BeforeSceneIs,   ///< SharedObject2::m_BeforScene is the row's scene
  CurrentSceneIs,  ///< SharedObject2::currentScene is the row's scene
  Triggered,       ///< the button is enabled and its trigger is one of its two values
};

/// A row's own step before the move.
enum class ReturnStep {
  None,
  StopLoopSound4,       ///< loop sound 4 stops
  ClearBeforeScene,     ///< m_BeforScene = ""
  RestartMusic,         ///< every loop sound stops, sound 0 is unmuted
  BeforeSceneMainMenu,  ///< m_BeforScene = "Scene_main"
};

struct MainMenuReturnRow {
  ReturnWhen when;
  std::string_view scene;  ///< for BeforeSceneIs and CurrentSceneIs
  std::string_view nextScene;
  bool loading;
  ReturnStep step;
};

inline constexpr std::array<MainMenuReturnRow, 6> kMainMenuReturnRows = {{
    {ReturnWhen::BeforeSceneIs, "Scene_Ingame", "Scene_Ingame", true, ReturnStep::StopLoopSound4},
    {ReturnWhen::BeforeSceneIs, "Scene_stage", "Scene_stage", false, ReturnStep::ClearBeforeScene},
    {ReturnWhen::BeforeSceneIs, "Scene_Ranking", "Scene_Ranking", false, ReturnStep::ClearBeforeScene},
    {ReturnWhen::CurrentSceneIs, "Scene_FriendAquarium", "Scene_Frdinfo", false, ReturnStep::RestartMusic},
    {ReturnWhen::CurrentSceneIs, "Scene_Frdinfo", "Scene_Friends", false, ReturnStep::BeforeSceneMainMenu},
    {ReturnWhen::Triggered, "", "Scene_main", true, ReturnStep::None},
}};
