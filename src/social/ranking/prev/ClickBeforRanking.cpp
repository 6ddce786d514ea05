/*
 * Asks for the previous standings and shows them once they arrive. RecvRankingPrevOK empties the
 * list, adds the rows, sets m_BeforMyRank and calls CreateBeforRankPenal, which builds the rows
 * and goes on to the own row. The popup is opened as the very last step, with its contents already
 * in place.
 */
#include "social/ranking/prev/ClickBeforRanking.h"

#include <string>

#include "character/basic/CharacterInfoEx.h"
#include "core/ui/SceneLookup.h"
#include "platform/UIScrollView.h"
#include "social/ranking/RankingRows.h"
#include "social/ranking/RankingText.h"
#include "social/ranking/requests/RankingPackets.h"

using engine::GameObject;

ClickBeforRanking* ClickBeforRanking::Find() {
  // By the whole path: another shown "UI Root (2D)" must not hide the ranking scene's.
  static const std::string path = std::string(kRoot) + "/" + kPath;
  GameObject* button = GameObject::Find(path);
  return button ? button->GetComponent<ClickBeforRanking>() : nullptr;
}

void ClickBeforRanking::Start() { m_UserPenal = engine::LoadTemplate(kRow); }

void ClickBeforRanking::OnClick() {
  if (_check_delayTime()) return;
  RankingPackets::SendRankingPrev("1");
}

void ClickBeforRanking::CreateBeforRankPenal() {
  GameObject* grid = scenelookup::Required(m_PenalParent, "ClickBeforRanking.m_PenalParent");
  // Without the grid the popup stays closed. A missing template, by contrast, leaves the list
  // empty but still fills the own row and opens the popup.
  if (!grid) return;
  engine::DestroyChildren(grid);
  if (m_UserPenal) {
    for (const BeforRanData& data : m_BeforRankList) {
      GameObject* row = rankingrows::MakeRow(m_UserPenal, *grid);
      if (!row) continue;
      // A list row also forgets its sprite.
      rankingrows::ShowMedal(*row, rankingtext::Medal(data.m_Rank), true);
      scenelookup::SetLabel(*row, "LabelRank", rankingtext::Suffixed(data.m_Rank));
      scenelookup::SetLabel(*row, "LabelUserScore", data.m_RankPoint);
      scenelookup::SetLabel(*row, "LabelLV", data.m_CharLv);
      scenelookup::SetLabel(*row, "LabelUserName", data.m_CharID);
    }
  }
  rankingrows::Reposition(*grid);
  StartCoroutine(ResetPosition(m_PenalParent));
  SetMyRankingData();
}

void ClickBeforRanking::SetMyRankingData() {
  GameObject* mine = scenelookup::Required(m_MyRankObj, "ClickBeforRanking.m_MyRankObj");
  if (!mine) return;
  rankingrows::ShowMedal(*mine, rankingtext::Medal(m_BeforMyRank.m_Rank));
  // Rank and points fall back separately: no rank with "40" points shows "-" and "40", where the
  // event popup would show "0". The own rank gets no suffix, unlike the list rows.
  scenelookup::SetLabel(*mine, "LabelMyRank", m_BeforMyRank.m_Rank.empty() ? "-" : m_BeforMyRank.m_Rank);
  scenelookup::SetLabel(*mine, "LabelUserScore",
                        m_BeforMyRank.m_RankPoint.empty() ? "0" : m_BeforMyRank.m_RankPoint);
  CharacterBasicInfo me;
  if (const CharacterInfoEx* info = CharacterInfoEx::Find()) me = info->Basic();
  scenelookup::SetLabel(*mine, "LabelUserName", me.char_id);
  scenelookup::SetLabel(*mine, "LabelLV", me.lvl);
  scenelookup::SetActive(m_BeforRankPopup, "ClickBeforRanking.m_BeforRankPopup", true);
}

// Takes the weak reference and resolves it after the wait, because the grid may be destroyed
// before the frame ends; then nothing is moved.
engine::Routine ClickBeforRanking::ResetPosition(Ref grid) {
  co_await engine::EndOfFrame();
  GameObject* g = grid.get();
  if (auto* view = g ? g->GetComponentInParent<engine::UIScrollView>() : nullptr) view->ResetPosition();
}
