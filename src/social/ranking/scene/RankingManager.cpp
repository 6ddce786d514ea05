/*
 * Runs the term rankings: ShowTerm asks for the data of a tab, and the three Set methods draw rows
 * from the lists and values they find. Paging starts with a finished drag, goes through
 * FinishedPanel to PageBy and ends in a new request for the same term. m_Term and m_PageCnt tie
 * these together, so a tab change has to go through ShowTerm to keep both in step. The lists must
 * be filled before the matching Set method is called, since drawing requests nothing itself.
 */
#include "social/ranking/scene/RankingManager.h"

#include "character/basic/CharacterInfoEx.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/options/UserData.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "social/ranking/RankingRows.h"
#include "social/ranking/RankingText.h"
#include "social/ranking/requests/RankingPackets.h"

using engine::GameObject;

namespace {

// The row background of a friend flag; any other flag keeps the template's.
void ShowBackground(GameObject& row, const std::string& flag) {
  const char* shown = flag == "X"   ? "Panel_Nomal"
                      : flag == "K" ? "Panel_Kakao"
                      : flag == "F" ? "Panel_Friend"
                                    : nullptr;
  if (!shown) return;
  // An unknown flag has already returned, so exactly one of the three panels is asked to show.
  for (const char* panel : {"Panel_Nomal", "Panel_Kakao", "Panel_Friend"})
    scenelookup::SetActive(row, panel, std::string_view(panel) == shown);
}

// Writes a prize's icon, label and grade frame according to its type. An unknown type returns
// before any of them, so the row keeps the template's look.
void FillPrize(GameObject& row, const RewardItem& prize) {
  const std::string& type = prize.m_RewardType;
  if (type == "cash" || type == "gold") {
    const bool cash = type == "cash";
    GlobalFunc::SetIcon(&row, cash ? "Cash" : "Gold", "0");
    scenelookup::SetLabel(row, "Label",
                          rankingtext::Points(prize.m_RewardQty) + (cash ? "  Cash" : "  Gold"));
  } else if (type == "coupon") {
    // A coupon shows its own icon, as the mailbox does.
    GlobalFunc::SetIcon(&row, prize.m_RewardID, "0");
    // An ID "C1" with quantity "3" reads "C1 X 3".
    scenelookup::SetLabel(row, "Label", prize.m_RewardID + " X " + prize.m_RewardQty);
  } else if (type == "item" || type == "supply") {
    GlobalFunc::SetIcon(&row, prize.m_RewardID, "0");
    // Items and supplies show their name looked up by ID; the quantity is not part of this label.
    scenelookup::SetLabel(row, "Label", GlobalFunc::GetItemNameByItemID(prize.m_RewardID));
  } else {
    return;
  }
  // Reached by every known type, cash and gold included, so the frame always follows the prize's
  // grade.
  rankingrows::ShowSprite(row, "Sprite (itembox_normal)",
                          GlobalFunc::GetGradeIconByGrade(prize.m_RewardGrade));
}

// Shows a prize band either as an icon or as text. Both are hidden first, so that the two never
// show together.
void ShowBandMarker(GameObject& row, const std::string& band) {
  scenelookup::SetActive(row, "Label_RankNum", false);
  scenelookup::SetActive(row, "Sprite (Ranking_icon_reward1st)", false);
  if (band == "1" || band == "2" || band == "3") {
    // The sprite object keeps its "1st" name for all three bands; only the image changes, so band
    // "2" uses "Ranking_icon_reward2".
    rankingrows::ShowSprite(row, "Sprite (Ranking_icon_reward1st)", "Ranking_icon_reward" + band);
  } else if (GameObject* label = scenelookup::Required(row, "Label_RankNum")) {
    label->SetActive(true);
    scenelookup::SetLabel(*label, rankingtext::Suffixed(band));
  }
}

}  // namespace

RankingManager* RankingManager::Find() {
  GameObject* obj = GameObject::Find(kObjectName);
  return obj ? obj->GetComponent<RankingManager>() : nullptr;
}

void RankingManager::Start() {
  if (GameObject* holder = GameObject::Find("UserData")) {
    auto* user = holder->GetComponent<UserData>();
    // The user data is refreshed only when its panel is present.
    if (user && user->Panel_userdata) user->ResetUserData();
  }
  // Ties the end of a drag to paging. Without a drag panel the list still shows, but dragging
  // turns no page.
  if (engine::UIScrollView* drag = m_DragPanel.get()) drag->onDragFinished = [this] { FinishedPanel(); };
  ShowTerm("week");
}

// The term is stored before anything else because PageBy reads it for later pages. The first
// request names page "1" outright, since m_PageCnt still holds the former tab's page until Reset.
void RankingManager::ShowTerm(const std::string& term) {
  m_Term = term;
  RankingPackets::SendRankingInfoByTerm(eScene::SCENE_RANKING_INFO, term, "1");
  RankingPackets::SendRankingRewardItem(eScene::SCENE_RANKING_INFO, term);
  RankingPackets::SendRankingPrevReward(term);
  Reset();
}

void RankingManager::FinishedPanel() {
  engine::UIScrollView* drag = m_DragPanel.get();
  engine::UIPanel* panel = drag ? drag->panel() : nullptr;
  // Covers both a missing scroll view and one without a panel.
  if (!panel) return;
  const engine::WidgetBounds b = drag->bounds();
  // The offset is how far the content would have to move to lie within the clip again; only its
  // vertical part matters for paging.
  PageBy(panel->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y}).y);
}

// From page 3, y = -12 asks for page 4 and y = 5 asks for page 2. On page 1 a positive y keeps the
// page but still asks for it again. Zero means the list was not pulled past an edge, so nothing is
// sent.
void RankingManager::PageBy(float y) {
  if (y < 0) {
    ++m_PageCnt;
  } else if (y > 0) {
    if (m_PageCnt > 1) --m_PageCnt;
  } else {
    return;
  }
  RankingPackets::SendRankingInfoByTerm(eScene::SCENE_RANKING_INFO, m_Term, std::to_string(m_PageCnt));
}

void RankingManager::SetRankingPenal() {
  GameObject* grid = scenelookup::Required(m_RankingGrid, "RankingManager.m_RankingGrid");
  if (!grid) return;
  rankingrows::ClearGrid(*grid);
  const engine::Template tmpl = engine::LoadTemplate(kRankRow);
  if (!tmpl) return;
  int i = 0;
  for (const NewRankingDataInfo& data : m_NewRankingDataList) {
    // Numbering starts at 1 and the "0" is a fixed prefix, not padding: the tenth row is
    // "Rank_010". The count moves on even when a row could not be made.
    GameObject* row = rankingrows::MakeRow(tmpl, *grid, "Rank_0" + std::to_string(++i));
    if (!row) continue;
    ShowBackground(*row, data.m_FriendFlag);
    scenelookup::SetLabel(*row, "LabelLV", data.m_CharLev);
    scenelookup::SetLabel(*row, "LabelUserName", data.m_CharID);
    scenelookup::SetLabel(*row, "LabelUserScore", rankingtext::Points(data.m_RankPoint));
    // Sets a known start for each row, medal off and rank on, before the medal is decided.
    scenelookup::SetActive(*row, "Sprite (txt_mine)", false);
    scenelookup::SetActive(*row, "LabelRank", true);
    if (const std::string medal = rankingtext::Medal(data.m_Rank); !medal.empty())
      rankingrows::ShowSprite(*row, "Sprite (txt_mine)", medal);
    // The rank text is written with or without a medal.
    scenelookup::SetLabel(*row, "LabelRank", rankingtext::Suffixed(data.m_Rank));
  }
  rankingrows::Reposition(*grid);
  // The scroll view sits on the grid's parent, the clipping object, and is reset once the rows are
  // in place.
  if (GameObject* clip = grid->parent()) {
    if (auto* view = scenelookup::RequiredComponent<engine::UIScrollView>(*clip, "UIScrollView"))
      view->ResetPosition();
  }
}

void RankingManager::SetMyRankingPenal(const std::string& myRank, const std::string& myRankPoint) {
  GameObject* row = scenelookup::Required(m_MyRankingInfo, "RankingManager.m_MyRankingInfo");
  if (!row) return;
  // Without the character info these values keep their defaults, and the row is still filled.
  CharacterBasicInfo me;
  if (const CharacterInfoEx* info = CharacterInfoEx::Find()) me = info->Basic();
  scenelookup::SetLabel(*row, "LabelLV", me.lvl);
  scenelookup::SetLabel(*row, "LabelUserName", me.char_id);
  scenelookup::SetLabel(*row, "LabelUserScore", rankingtext::Points(myRankPoint));
  scenelookup::SetActive(*row, "LabelMyRank", true);
  scenelookup::SetActive(*row, "Sprite (txt_mine)", false);
  // Unranked: the row shows "-" and no medal, and the empty rank never reaches Medal or Suffixed.
  if (myRank.empty()) {
    scenelookup::SetLabel(*row, "LabelMyRank", "-");
    return;
  }
  if (const std::string medal = rankingtext::Medal(myRank); !medal.empty())
    rankingrows::ShowSprite(*row, "Sprite (txt_mine)", medal);
  scenelookup::SetLabel(*row, "LabelMyRank", rankingtext::Suffixed(myRank));
}

void RankingManager::SetRankingRewardItemPenal() {
  GameObject* grid = scenelookup::Required(m_RankingRewardItemGrid, "RankingManager.m_RankingRewardItemGrid");
  if (!grid) return;
  rankingrows::ClearGrid(*grid);
  const engine::Template tmpl = engine::LoadTemplate(kRewardRow);
  if (!tmpl) return;
  // Row names start at 2 and run on across the bands: a band with one prize and a band with two
  // give "RankingReward_2", "_3" and "_4".
  int n = 2;
  for (const RewardItemInfo& band : m_RankingRewardItemList) {
    for (const RewardItem& prize : band.m_RewardItem) {
      GameObject* row = rankingrows::MakeRow(tmpl, *grid, "RankingReward_" + std::to_string(n++));
      if (!row) continue;
      // Each prize has a row of its own, so the band's marker is repeated on every prize of that
      // band.
      ShowBandMarker(*row, band.m_Rank);
      FillPrize(*row, prize);
    }
  }
  rankingrows::Reposition(*grid);
  SharedObject2::GetInstance()->ResetGrid(grid);
}
