/*
 * Draws the record rankings from data this component already holds: the boss fish to choose from,
 * the ranked players and the player's own row. The lists and the own values are only read here, so
 * they must be filled before a Show method runs. Each list method switches its group on, empties
 * its grid, builds one row an entry and lays the grid out again. The ranking type ("height", "cnt"
 * or "rarity") picks both the value and its unit, and the same type string has to reach the list
 * and the own row for them to agree.
 */
#include "social/ranking/scene/RankingDataInfo.h"

#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/widgets/ChangeBtnImg.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "platform/UIScrollView.h"
#include "social/ranking/RankingRows.h"
#include "social/ranking/RankingText.h"
#include "social/ranking/buttons/ClickFishList.h"
#include "social/ranking/buttons/ClickRankList.h"

using engine::GameObject;

namespace {

// The record value a ranking type ranks by and the unit shown beside it.
struct Unit {
  const char* type;
  const char* unit;
};
// The type strings must match those compared in ShowUserRankList and ShowMyRank; a type added in
// one place only would get a value without a unit, or a unit without a value.
constexpr Unit kUnits[] = {{"height", "Cm"}, {"cnt", "마리"}, {"rarity", "점"}};

const char* UnitOf(const std::string& rankType) {
  for (const Unit& u : kUnits) {
    if (rankType == u.type) return u.unit;
  }
  return nullptr;
}

// The medal of a record rank read as a number: ranks 1 to 3 have one.
std::string RecordMedal(const std::string& rank) {
  // "2" gives "Rank_medal_2"; "4" is out of range and "-" is no number, so both give an empty
  // string and the caller writes the rank as text.
  const auto n = engine::TryParseInt32(rank);
  return n && *n >= 1 && *n <= 3 ? "Rank_medal_" + std::to_string(*n) : std::string();
}

// An unknown type returns before either label is written, so both keep the text they had.
void ShowScore(GameObject& row, const std::string& rankType, const std::string& score) {
  const char* unit = UnitOf(rankType);
  if (!unit) return;
  scenelookup::SetLabel(row, "LabelUserScore", score);
  scenelookup::SetLabel(row, "LabelUserScore2", unit);
}

// Hangs the swimming fish model under the row's "FishPosition". Without the holder or the model
// the row simply stays without one.
void PlaceModel(GameObject& row, const cFishInfo& fish) {
  const std::string fileName = fish.m_sFileName.value_or("");
  GameObject* holder = scenelookup::Required(row, "FishPosition");
  if (!holder) return;
  GameObject* model = GLOBAL::GetFishPrefabData(fileName, SharedObject2::GetInstance()->ResourceScheme());
  if (!model) return;
  // The parent is set first, so that the scale, position and rotation below are relative to the
  // holder.
  model->SetParent(holder, false);
  model->transform.SetLocalScale({1, 1, 1});
  model->transform.SetLocalPosition({0, 0, 0});
  model->transform.SetLocalRotation(engine::Quaternion());
  if (auto* animation = model->GetComponent<engine::Animation>()) {
    // Keeps the animation running even when the model is not seen by a camera, as for rows
    // scrolled out of view.
    animation->cullingType = engine::AnimationCulling::AlwaysAnimate;
    // The clip is named after the model file: a file "abc" plays "abc_fishswim".
    animation->Play(fileName + "_fishswim");
  }
}

}  // namespace

// Looks the object up anew on each call; null when the scene has no such object or the object
// lacks this component.
RankingDataInfo* RankingDataInfo::Find() {
  GameObject* obj = GameObject::Find("RankingManager");
  return obj ? obj->GetComponent<RankingDataInfo>() : nullptr;
}

void RankingDataInfo::Start() {
  if (GameObject* manager = GameObject::Find("SceneManager")) {
    if (auto* buttons = manager->GetComponent<ChangeBtnImg>()) buttons->SetRankingBtn();
  }
}

void RankingDataInfo::ShowGroup(const char* shown) {
  GameObject* stage = scenelookup::Required(m_StageParent, "RankingDataInfo.m_StageParent");
  if (!stage) return;
  // The comparison goes through string_view to compare the characters, not the pointers. A name
  // outside the two would hide both groups.
  for (const char* group : {"fishList", "Rank"})
    scenelookup::SetActive(*stage, group, std::string_view(group) == shown);
}

void RankingDataInfo::ShowBossFishList() {
  GameObject* grid = scenelookup::Required(m_UIFishParent, "RankingDataInfo.m_UIFishParent");
  if (!grid) return;
  ShowGroup("fishList");
  grid->SetActive(false);
  grid->SetActive(true);
  engine::DestroyChildren(grid);
  // The old rows are already gone here, so a missing template leaves an empty list.
  const engine::Template tmpl = engine::LoadTemplate(kFishRow);
  if (!tmpl) return;
  const XmlDatabase& db = *XmlDatabase::GetInstance();
  for (const BossFishData& boss : m_BossFishList) {
    GameObject* row = engine::Instantiate(tmpl, grid, boss.m_BossFishID);
    if (!row) continue;
    // The row's click component carries the fish ID, so the row itself knows which fish it stands
    // for.
    row->AddComponent<ClickFishList>()->m_FishID = boss.m_BossFishID;
    // An ID that is not a number takes the same path as a number the tables lack: no fish, a log
    // line and a row without model.
    const auto id = engine::TryParseInt32(boss.m_BossFishID);
    const auto fish = id ? db.GetFishInfo(*id) : nullptr;
    // A fish the tables lack keeps its stage name, without model or fish name.
    if (fish) {
      PlaceModel(*row, *fish);
    } else {
      engine::Log::Debug("stage_boss_fish_ok: no fish " + boss.m_BossFishID + "; its row has no model");
    }
    row->transform.SetLocalScale({1, 1, 1});
    row->transform.SetLocalPosition({0, 0, 0});
    scenelookup::SetLabel(*row, "LabelUserName", boss.m_StageName);
    // The rows reuse the user labels: the stage name stands in "LabelUserName" and the fish name
    // in "LabelUserScore".
    scenelookup::SetLabel(*row, "LabelUserScore", fish ? fish->m_sKName.value_or("") : std::string());
  }
  rankingrows::Reposition(*grid);
}

void RankingDataInfo::ShowUserRankList(const std::string& rankType) {
  GameObject* grid = scenelookup::Required(m_UIRankParent, "RankingDataInfo.m_UIRankParent");
  if (!grid) return;
  ShowGroup("Rank");
  engine::DestroyChildren(grid);
  grid->SetActive(false);
  grid->SetActive(true);
  for (const RankingListData& row : m_RankingList) {
    // The last arm is a temporary, so the whole expression yields a copy, which the reference
    // keeps alive to the end of the loop body.
    const std::string& score = rankType == "height"   ? row.m_Weight
                               : rankType == "cnt"    ? row.m_Cnt
                               : rankType == "rarity" ? row.m_Rarity
                                                      : std::string();
    // The answer carries no level.
    SetPenalInfo(row.m_CharID, "", score, row.m_UserRank, rankType);
  }
  // Fills up to three rows: one entry adds two fillers (i = 1 and 2), an empty list adds three,
  // and three or more entries add none.
  for (std::size_t i = m_RankingList.size(); i < 3; ++i) SetPenalInfo(kNoRank, "", "--", "", rankType);
  rankingrows::Reposition(*grid);
  // The scroll position is reset after the rows are laid out, so the view is placed against the
  // new content.
  if (GameObject* stage = m_StageParent.get()) {
    if (GameObject* clip = scenelookup::Required(*stage, kRankScroll)) {
      if (auto* view = scenelookup::RequiredComponent<engine::UIScrollView>(*clip, "UIScrollView"))
        view->ResetPosition();
    }
  }
}

// Appends one row to the rank grid. It neither clears the grid nor lays it out; ShowUserRankList
// does both around its calls.
void RankingDataInfo::SetPenalInfo(const std::string& charID, const std::string& lv, const std::string& score,
                                   const std::string& rank, const std::string& rankType) {
  GameObject* grid = m_UIRankParent.get();
  if (!grid) return;
  // Only an empty score turns into "0"; the "--" of a filler row passes through unchanged.
  const std::string shownScore = score.empty() ? "0" : score;
  const std::string shownRank = rank.empty() ? "-" : rank;
  const engine::Template tmpl = engine::LoadTemplate(kRankRow);
  if (!tmpl) return;
  GameObject* row = engine::Instantiate(tmpl, grid, charID);
  if (!row) return;
  row->AddComponent<ClickRankList>()->m_UserID = charID;
  row->transform.SetLocalScale({1, 1, 1});
  row->transform.SetLocalPosition({0, 0, 0});
  // A filler row is told apart by its ID alone. It shows kNoRank as the name and blanks the level
  // and rank labels.
  if (charID == kNoRank) {
    for (const char* label : {"LabelLVFix", "LabelRank", "LabelLV"}) scenelookup::SetLabel(*row, label, "");
    scenelookup::SetLabel(*row, "LabelUserName", charID);
    rankingrows::ShowMedal(*row, "");
  } else {
    const std::string medal = RecordMedal(shownRank);
    scenelookup::SetLabel(*row, "LabelLV", lv);
    // Medal and number exclude each other: rank "2" shows the medal and an empty label, rank "12"
    // shows "12" and no medal.
    scenelookup::SetLabel(*row, "LabelRank", medal.empty() ? shownRank : "");
    scenelookup::SetLabel(*row, "LabelUserName", charID);
    rankingrows::ShowMedal(*row, medal);
  }
  ShowScore(*row, rankType, shownScore);
}

void RankingDataInfo::ShowMyRank(const std::string& rankType) {
  GameObject* holder = scenelookup::Required(kMyRowHolder, kMyRow);
  if (!holder) return;
  // The own name and level come from the first created character, not from the ranking data.
  const stCharacterInfo& first = GameDataObject::GetInstance()->m_stCreateCharacterInfo[0];
  if (first.m_sCharacterID && !first.m_sCharacterID->empty()) {
    scenelookup::SetLabel(*holder, "LabelLV", std::to_string(first.m_iLevel));
    scenelookup::SetLabel(*holder, "LabelUserName", *first.m_sCharacterID);
  } else {
    engine::Log::Debug("ranking: no created character; the own record row shows no name or level");
    scenelookup::SetLabel(*holder, "LabelLV", "");
    scenelookup::SetLabel(*holder, "LabelUserName", "");
  }
  const std::string medal = rankingtext::Medal(m_MyRank);
  rankingrows::ShowMedal(*holder, medal);
  // A medal blanks the label; without one an empty rank reads "-" and any other rank is shown as
  // it is.
  scenelookup::SetLabel(*holder, "LabelMyRank", !medal.empty() ? "" : m_MyRank.empty() ? "-" : m_MyRank);
  const std::string& mine = rankType == "height"   ? m_MyWeight
                            : rankType == "cnt"    ? m_MyCnt
                            : rankType == "rarity" ? m_MyRarity
                                                   : std::string();
  // An own record that is empty reads "--", whereas an empty score in the list reads "0".
  ShowScore(*holder, rankType, mine.empty() ? "--" : mine);
}
