/*
 * Takes a raid list entry from the join click to the stage entry. OnClick stores the entry's seq
 * and this button in SharedObject2 and sends the join; StartFising then copies map, stage and fish
 * state from the same entry and sends the stage and skill requests. Each looks the entry up anew
 * through Data, since the list may have gone in between.
 */
#include "progress/raid/ClickGoRaid.h"

#include "character/requests/CharacterPackets.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/fishing/tuning/FishRageTables.h"
#include "data/xml/XmlRecords.h"
#include "fishing/session/answers/FightValues.h"
#include "fishing/session/requests/FishingPackets.h"
#include "platform/NetNumber.h"
#include "progress/raid/RaidData.h"
#include "progress/raid/RaidPackets.h"

namespace {

// Text that is no number reads as 0 here and in Whole, so a bad field does not stop the join.
float Decimal(const std::string& text) { return engine::TryParseFloat(text).value_or(0); }
int Whole(const std::string& text) { return engine::TryParseInt32(text).value_or(0); }

}  // namespace

RaidData* ClickGoRaid::Data() const {
  engine::GameObject* record = m_DataObj.get();
  // A destroyed object counts as gone even if the weak reference still yields it.
  return record && !record->destroyed() ? record->GetComponent<RaidData>() : nullptr;
}

void ClickGoRaid::OnClick() {
  if (_check_delayTime()) return;
  RaidData* data = Data();
  if (!data) {
    scenelookup::ErrorOnce("super raid: a join button without its entry's record button");
    return;
  }
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_FriendRaidFishSeq = data->m_SuperRaidSeq;
  so.g_RaidList = gameObject();
  so.g_RaidStart = true;
  RaidPackets::SendSuperRaidJoin();
}

void ClickGoRaid::StartFising(const std::shared_ptr<const cFishInfo>& fish) {
  const RaidData* data = Data();
  if (!data) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  GameDataObject& game = *GameDataObject::GetInstance();
  so.g_RaidGoBtn = true;
  so.g_IsSuperRaid = true;
  const int region = Whole(m_RegionID);
  const int stage = Whole(m_StageID);
  so.curFishType = "superRaid";
  game.m_iMapID = region;
  game.m_iSelectedStage = stage;
  so.g_FriendRaidFishSeq = data->m_SuperRaidSeq;
  // Filled before the requests below, so the fish is in place by the time the stage is entered.
  SetRaidFish(*data, fish);
  FishingPackets::SendStageSelect(region, stage, eScene::SCENE_STAGE_INFO);
  CharacterPackets::SendSkillInfo();
  so.g_RaidBtnSetFlage = true;
}

// The fish must not be null: it is dereferenced below without a test.
void ClickGoRaid::SetRaidFish(const RaidData& data, const std::shared_ptr<const cFishInfo>& fish) {
  SharedObject2& so = *SharedObject2::GetInstance();
  so.curFishID = data.m_FishID;
  so.curFishSeq = data.m_SuperRaidSeq;
  so.strHeight = data.m_FishHeight;
  so.curFishHeight = Decimal(data.m_FishHeight);
  so.curFishWeight = Decimal(data.m_FishWeight);
  so.m_FishFactor = Decimal(data.m_FishFactor);
  // The record is shared with the fish table: the fight writes to it as the table's own.
  so.m_FishInfo = std::const_pointer_cast<cFishInfo>(fish);
  ReadFishRageTables(*fish);
  // Takes m_FishFactor, so it has to follow the assignment above.
  fightvalues::SetFishFightValues(*fish, so.m_FishFactor, "super_raid_join_ok");
  // Set after the table reads, so the list's hit points are the ones that stand. A maximum of
  // "5000" with "1200" remaining starts the fight at 1200 of 5000.
  so.curFishMaxHP = Decimal(data.m_FishMaxHp);
  so.curFisHp = Decimal(data.m_FishRemainHP);
  so.g_RaidFishCurHP = so.curFisHp;
  so.curFishRarity = Whole(data.m_FishRarity);
  so.curFishGrade = Whole(data.m_FishGrade);
  so.time_limit = data.m_TimeLimit;
  GameDataObject::GetInstance()->m_iFightFish = Whole(data.m_FishID);
  so.bFriendAqua = false;
}
