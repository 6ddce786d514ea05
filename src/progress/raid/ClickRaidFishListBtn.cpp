/*
 * Turns the queued raids into list entries, spread over several frames. A click empties the grid,
 * shows the placeholder and sends the request; the answer's handler fills m_RaidList and then
 * calls StartCreate. Update consumes the flag and starts CreateWait, which builds one entry
 * through CreateRaidList and sets the flag again while raids remain. The flag and the queue thus
 * carry the build from pass to pass, and the layout and the hiding of the placeholder wait until
 * the queue is empty.
 */
#include "progress/raid/ClickRaidFishListBtn.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "platform/NetNumber.h"
#include "platform/UIControls.h"
#include "platform/UILayout.h"
#include "platform/UIWidgets.h"
#include "progress/raid/ClickGoRaid.h"
#include "progress/raid/ClickReward.h"
#include "progress/raid/RaidData.h"
#include "progress/raid/RaidPackets.h"
#include "progress/records/RecordGrade.h"

using engine::GameObject;

void ClickRaidFishListBtn::Awake() { m_RaidInfoObj = engine::LoadTemplate(kTemplate); }

void ClickRaidFishListBtn::Update() {
  if (!m_RaidListCreate) return;
  // Cleared before the coroutine starts, because CreateWait sets it again while raids remain;
  // clearing it afterwards could wipe out that request and stall the build.
  m_RaidListCreate = false;
  StartCoroutine(CreateWait());
}

void ClickRaidFishListBtn::OnClick() {
  if (_check_delayTime()) return;
  SetRaidListInMenu();
}

void ClickRaidFishListBtn::SetRaidListInMenu() {
  if (GameObject* grid = m_RaidInfoParentObj.get()) engine::DestroyChildren(grid);
  scenelookup::SetActive(m_RaidListFake, "m_RaidListFake", true);
  RaidPackets::SendSuperRaidList();
}

engine::Routine ClickRaidFishListBtn::CreateWait() {
  if (!m_RaidList.empty()) co_await CreateRaidList();
  // Tested again because CreateRaidList may remove the first raid, drop the whole queue or leave
  // it as it was. With three raids queued, the first two passes leave 2 and 1 and ask for another;
  // the third leaves none and goes on to the layout.
  if (!m_RaidList.empty()) {
    m_RaidListCreate = true;
    co_return;
  }
  if (GameObject* grid = m_RaidInfoParentObj.get()) {
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
    SharedObject2::GetInstance()->ResetGrid(grid);
  }
  scenelookup::SetActive(m_RaidListFake, "m_RaidListFake", false);
}

engine::Routine ClickRaidFishListBtn::CreateRaidList() {
  GameObject* grid = scenelookup::Required(m_RaidInfoParentObj, "m_RaidInfoParentObj");
  if (!grid) {
    // Without its grid the list cannot be built; the queue is dropped rather than retried.
    m_RaidList.clear();
    co_return;
  }
  // A reference into the queue, valid only until the pop_front at the end, so everything taken
  // from the raid has to be read before that.
  const SuperRaidData& raid = m_RaidList.front();
  // Named after its raid, so that each entry has a path of its own.
  GameObject* entry = engine::Instantiate(m_RaidInfoObj, grid, raid.super_raid_seq);
  if (!entry) {
    co_await engine::NextFrame();
    co_return;
  }
  entry->transform.SetLocalPosition({0, 0, 0});
  entry->transform.SetLocalScale({1, 1, 1});
  GameObject* record = scenelookup::Required(*entry, "Button_Record");
  GameObject* join = scenelookup::Required(*entry, "Button_Join");
  GameObject* end = scenelookup::Required(*entry, "Button_end");
  // The behaviours are attached only when all three buttons exist. Otherwise the entry still gets
  // its labels and health bar, but no countdown, join or claim.
  if (record && join && end) {
    auto* data = record->AddComponent<RaidData>();
    auto* go = join->AddComponent<ClickGoRaid>();
    end->AddComponent<ClickReward>()->m_RaidFishSeq = raid.super_raid_seq;
    data->m_SuperRaidSeq = raid.super_raid_seq;
    data->m_OwnerID = raid.owner_id;
    data->m_FishID = raid.fish_id;
    data->m_FishMaxHp = raid.max_hp;
    data->m_FishRemainHP = raid.remain_hp;
    data->m_FishHeight = raid.height;
    data->m_FishWeight = raid.weight;
    data->m_FishGrade = raid.grade;
    data->m_FishRarity = raid.rarity;
    data->m_FishFactor = raid.factor;
    data->m_EnableRewardYN = raid.enable_reward_yn;
    data->m_RegionID = raid.region_id;
    data->m_StageID = raid.stage_id;
    data->m_RemainSec = raid.remain_sec;
    data->m_TimeLimit = raid.time_limit;
    data->m_TimeObj = scenelookup::Required(*entry, "Label_Time");
    data->m_BtnJoin = join;
    data->m_Btnend = end;
    data->m_BtnClose = scenelookup::Required(*entry, "Button_Closing");
    go->m_DataObj = record;
    go->m_RegionID = raid.region_id;
    go->m_StageID = raid.stage_id;
  }
  scenelookup::SetLabel(*entry, "Label_FishName", raid.fish_Name);
  scenelookup::SetLabel(*entry, "Label_FindName", raid.owner_id);
  scenelookup::SetLabel(*entry, "Now_Hp", raid.remain_hp);
  scenelookup::SetLabel(*entry, "Max_Hp", raid.max_hp);
  // Text that is no number counts as 0, and a maximum of 0 gives an empty bar instead of a
  // division by zero. 250 of 1000 gives 0.25.
  const float maxHp = engine::TryParseFloat(raid.max_hp).value_or(0);
  const float remainHp = engine::TryParseFloat(raid.remain_hp).value_or(0);
  Utility::SetSliderValue(scenelookup::Required(*entry, "Fish_hp"), maxHp > 0 ? remainHp / maxHp : 0);
  SharedObject2::GetInstance()->g_CurClickRaidFishGrade = raid.grade;
  const std::string sprite = records::GetRecordGrade(raid.grade);
  if (GameObject* grade = scenelookup::Required(*entry, "Sprite (grade_s)"); grade && !sprite.empty()) {
    if (auto* s = scenelookup::RequiredComponent<engine::UISprite>(*grade, "UISprite"))
      s->spriteName = sprite;
  }
  m_RaidList.pop_front();
}
