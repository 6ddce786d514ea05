#pragma once
// The previous week's final standings (the ranking scene's prize window): the button asks for
// them, and their answer fills the popup's rows and the player's own row and opens it.
#include <vector>

#include "core/ui/ButtonManager.h"
#include "platform/Routine.h"
#include "platform/Scenes.h"
#include "social/ranking/RankingRecords.h"

class ClickBeforRanking : public ButtonManager {
 public:
  static constexpr const char* kRoot = "UI Root (2D)";
  static constexpr const char* kPath =
      "Camera/Anchor/Rank/Window Root_Reward/UIPanel (Window)/Panel_btn/Panel_btnbeforrank";
  static constexpr const char* kRow = "2D/Prefebs/Rank_User";
  using Ref = engine::Weak<engine::GameObject>;

  std::vector<BeforRanData> m_BeforRankList;
  BeforMyRanData m_BeforMyRank;
  Ref m_PenalParent;
  Ref m_BeforRankPopup;
  Ref m_MyRankObj;
  engine::Template m_UserPenal;

  /// The button of the shown ranking scene, or null.
  static ClickBeforRanking* Find();

  /// Loads the row template.
  void Start() override;
  /// Asks for the first (and only) page.
  void OnClick() override;
  void ResetBeforRankList() { m_BeforRankList.clear(); }
  void SetBeforRankData(BeforRanData data) { m_BeforRankList.push_back(std::move(data)); }
  /// Builds the rows, then fills the own row and opens the popup.
  void CreateBeforRankPenal();
  void SetMyRankingData();
  /// At the end of the frame, once the grid has laid out its rows, puts the scroll view above
  /// it back to its start.
  engine::Routine ResetPosition(Ref grid);
};
