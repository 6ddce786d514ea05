#pragma once
// The scene navigation buttons as one table: each row names a button kind, where the back key
// should return afterwards, the target scene, whether the loading screen is shown, and the
// button's own steps before and after the move.
#include <array>
#include <cstddef>
#include <string_view>

/// How a button writes SharedObject2::m_BeforScene.
enum class BeforeScene {
  Unchanged,
  Set,                 ///< the row's text
  CurrentIfMainMenu,   ///< the current scene when it is "Scene_main" or "Scene_Ingame", else unchanged
  RaidReturn,          ///< "Scene_main" when returning from a raid, else "Scene_Ingame"
  RaidReturnAndClear,  ///< as RaidReturn; returning from a raid also clears the raid flags
};

/// A button's own step before (`first`) or after the scene move.
enum class NavStep {
  None,
  MissionAqua,         ///< after: IsMissionAqua = the button's IsMission
  FriendAquaBaseInfo,  ///< first: FriendAquaBaseInfoSetFlag = true
  StopIndexBookSound,  ///< first: stop loop sound 4
  StopAllSounds,       ///< first: stop every loop sound but the music
  EndTutorialStep3,    ///< first: at tutorial step "3" the tutorial ends
  HideMyInfoCovers,    ///< first: hide the package shop and the friend list
  MyInfoStats,         ///< after: hide the item popup and ask for the stats
  AutoOff,             ///< after: currentAuto = false
  ShopFromIngame,      ///< first: currentAuto from the button; sells a landed fish
  ClearRankType,       ///< after: SendRankType = ""
};

struct NavigationRow {
  std::string_view button;  ///< the component name in scene files
  BeforeScene before;
  std::string_view beforeScene;  ///< for BeforeScene::Set
  std::string_view nextScene;
  bool loading;    ///< through the loading screen
  bool debounced;  ///< the click debounce of the click-handler base
  NavStep first;
  NavStep after;
};

namespace navigation_table {
using B = BeforeScene;
using S = NavStep;
inline constexpr std::array<NavigationRow, 23> kRows = {{
    {"MoveAquariumBtn", B::Set, "Scene_Main", "Scene_Aquarium", true, true, S::None, S::MissionAqua},
    {"MoveAquariumBtn_Ingame", B::Set, "Scene_Ingame", "Scene_Aquarium", true, true, S::None, S::MissionAqua},
    {"MoveFriendAquariumBtn", B::Unchanged, "", "Scene_FriendAquarium", true, true, S::FriendAquaBaseInfo,
     S::None},
    {"MoveFriends", B::Set, "", "Scene_Friends", false, true, S::None, S::None},
    {"MoveFriends_Ingame", B::Set, "Scene_Ingame", "Scene_Friends", false, true, S::None, S::None},
    {"MoveInGameBtn", B::Unchanged, "", "Scene_Ingame", true, true, S::None, S::None},
    {"MoveIndexBookBtn", B::Set, "", "Scene_indexbook", false, true, S::StopIndexBookSound, S::None},
    {"MoveIndexBookBtn_Ingame", B::Set, "Scene_Ingame", "Scene_indexbook", false, true, S::StopAllSounds,
     S::None},
    {"MoveMailBox", B::Set, "", "Scene_Mailbox", false, true, S::None, S::None},
    {"MoveMailBox_Ingame", B::Set, "Scene_Ingame", "Scene_Mailbox", false, true, S::None, S::None},
    {"MoveMainBtn", B::Set, "Scene_main", "Scene_main", true, true, S::EndTutorialStep3, S::None},
    {"MoveMyInfoBtn", B::CurrentIfMainMenu, "", "Scene_Myinfo_RE", true, true, S::HideMyInfoCovers,
     S::MyInfoStats},
    {"MoveMyInfoBtn_Ingame", B::RaidReturn, "", "Scene_Myinfo_RE", true, true, S::None, S::None},
    {"MoveRanking", B::Set, "", "Scene_Ranking", false, true, S::None, S::None},
    {"MoveRanking_Ingame", B::Set, "Scene_Ingame", "Scene_Ranking", false, true, S::None, S::None},
    {"MoveShopBtn", B::Unchanged, "", "Scene_shop_RE", true, true, S::None, S::AutoOff},
    {"MoveShopBtn_Ingame", B::RaidReturnAndClear, "", "Scene_shop_RE", true, true, S::ShopFromIngame,
     S::None},
    {"MoveStageBtn_Ingame", B::Set, "Scene_Ingame", "Scene_stage", false, true, S::None, S::None},
    {"MoveluckBtn", B::Set, "", "Scene_luck", false, true, S::None, S::ClearRankType},
    {"MoveluckBtn_Ingame", B::RaidReturn, "", "Scene_luck", false, true, S::StopAllSounds, S::None},
    {"Movecotume", B::Unchanged, "", "Scene_shop(2)", false, true, S::None, S::None},
    {"CSceneMoveMyinfo", B::Unchanged, "", "Scene_Myinfo", false, false, S::None, S::ClearRankType},
    {"CMoveToSceneShop", B::Unchanged, "", "Scene_shop", false, false, S::None, S::None},
}};
}  // namespace navigation_table

inline constexpr const auto& kNavigationRows = navigation_table::kRows;
