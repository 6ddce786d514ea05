/*
 * Draws the event popup from the records it holds. The answer handlers empty a list, add the new
 * records and then call the matching Set method, which clears the grid, makes a row for each
 * record and lays the grid out again. Start loads the row templates the Set methods depend on.
 */
#include "social/ranking/event/AquaEventRanking.h"

#include "character/basic/CharacterInfoEx.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "social/ranking/RankingRows.h"
#include "social/ranking/RankingText.h"

using engine::GameObject;

namespace {

// Writes the item's name first and lets the type replace it: 500 gold reads "500  Gold", and a
// supply named "Bait" with quantity 3 reads "Bait X 3". An item, or a type not listed here, keeps
// the bare name.
void FillPrize(GameObject& row, const RewardItemData& prize) {
  // The suffix is added before the conversion, so a backslash-n inside the suffix becomes a line
  // break too.
  scenelookup::SetLabel(row, "Label_Ranking", rankingtext::BandLabel(rankingtext::Suffixed(prize.m_Rank)));
  const std::string name = GlobalFunc::GetItemNameByItemID(prize.m_RewardID);
  scenelookup::SetLabel(row, "Label", name);
  const std::string& type = prize.m_RewardType;
  if (type == "gold" || type == "cash") {
    const bool gold = type == "gold";
    GlobalFunc::SetIcon(&row, gold ? "Gold" : "Cash", prize.m_RewardQty);
    scenelookup::SetLabel(row, "Label", prize.m_RewardQty + (gold ? "  Gold" : "  Cash"));
  } else if (type == "item") {
    GlobalFunc::SetIcon(&row, prize.m_RewardID, "0");
  } else if (type == "supply") {
    GlobalFunc::SetIcon(&row, prize.m_RewardID, "0");
    scenelookup::SetLabel(row, "Label", name + " X " + prize.m_RewardQty);
  }
  rankingrows::ShowSprite(row, "Sprite (itembox_normal)",
                          GlobalFunc::GetGradeIconByGrade(prize.m_RewardGrade));
}

}  // namespace

AquaEventRanking* AquaEventRanking::Find() {
  GameObject* obj = GameObject::Find(kObjectName);
  return obj ? obj->GetComponent<AquaEventRanking>() : nullptr;
}

void AquaEventRanking::Start() {
  m_UserRankObj = engine::LoadTemplate(kUserRow);
  m_RewardItemObj = engine::LoadTemplate(kRewardRow);
}

void AquaEventRanking::SetRankingPenal() {
  GameObject* grid = scenelookup::Required(m_UserRankParent, "AquaEventRanking.m_UserRankParent");
  if (!grid) return;
  rankingrows::ClearGrid(*grid);
  // The grid is already empty here, so without a template the old rows are gone and none replace
  // them.
  if (m_UserRankObj) {
    for (const CurrRankingData& data : m_CurrRankingDataList) {
      GameObject* row = rankingrows::MakeRow(m_UserRankObj, *grid);
      if (!row) continue;
      scenelookup::SetLabel(*row, "LabelLV", data.m_CharLv);
      scenelookup::SetLabel(*row, "LabelRank", rankingtext::Suffixed(data.m_Rank));
      scenelookup::SetLabel(*row, "LabelUserName", data.m_CharID);
      scenelookup::SetLabel(*row, "LabelUserScore", data.m_RankPoint);
    }
  }
  // Comes after the last row is made, so that the layout takes in all of them.
  rankingrows::Reposition(*grid);
  SharedObject2::GetInstance()->ResetGrid(grid);
}

void AquaEventRanking::SetMyRankingPenal(const std::string& myRank, const std::string& rankPoint) {
  const bool ranked = !myRank.empty();
  scenelookup::SetLabel(m_MyRank, "AquaEventRanking.m_MyRank", ranked ? myRank : "-");
  scenelookup::SetLabel(m_MyRankPoint, "AquaEventRanking.m_MyRankPoint", ranked ? rankPoint : "0");
  // Without a CharacterInfoEx the name and level labels are written from this default record,
  // which replaces what they showed before.
  CharacterBasicInfo me;
  if (const CharacterInfoEx* info = CharacterInfoEx::Find()) me = info->Basic();
  scenelookup::SetLabel(m_MyRankName, "AquaEventRanking.m_MyRankName", me.char_id);
  scenelookup::SetLabel(m_MyRankLvObj, "AquaEventRanking.m_MyRankLvObj", me.lvl);
}

// A band with three prizes takes three rows, all with the same band label, because the list holds
// one entry a prize. The order on screen is that of the answer.
void AquaEventRanking::SetRewardItemPenal() {
  GameObject* grid = scenelookup::Required(m_RankRewardParent, "AquaEventRanking.m_RankRewardParent");
  if (!grid) return;
  rankingrows::ClearGrid(*grid);
  if (m_RewardItemObj) {
    for (const RewardItemData& prize : m_CurrRewardItemList) {
      if (GameObject* row = rankingrows::MakeRow(m_RewardItemObj, *grid)) FillPrize(*row, prize);
    }
  }
  rankingrows::Reposition(*grid);
  SharedObject2::GetInstance()->ResetGrid(grid);
}
