/*
 * Runs a raid entry's countdown and opens its record window. Start picks the buttons for the
 * entry's state, and Update then counts m_RemainSec down as text until m_TimeStop is set. A click
 * copies the raid's hit points and seq into the shared state, and the seq to the window's reward
 * button, before it asks for the records.
 */
#include "progress/raid/RaidData.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "progress/raid/ClickReward.h"
#include "progress/raid/RaidPackets.h"
#include "progress/raid/RaidTime.h"

namespace {

constexpr const char* kWindowReward = "Camera/Anchor/Window Root_Fish/Background/Button_Reward";

}  // namespace

void RaidData::SetTime(const std::string& text) { scenelookup::SetLabel(m_TimeObj, "Label_Time", text); }

void RaidData::Show(const Ref& button, bool shown) {
  if (engine::GameObject* b = button.get()) b->SetActive(shown);
}

void RaidData::TimeSetting() { SetTime(raidtime::TimeText(m_RemainSec)); }

void RaidData::Start() {
  TimeSetting();
  m_RemainTime = 0;
  // The label has just been written from the current value, so the field moves on to what the next
  // tick will show: with 90 seconds left, 90 is displayed and 89 is stored.
  const float next = raidtime::Seconds(m_RemainSec) - 1;
  // Tested before the time, so a killed raid shows m_Btnend even when its time has run out as
  // well.
  if (m_FishRemainHP == "0") {
    m_RemainSec = "0";
    SetTime("0 : 00");
    Show(m_Btnend, true);
    Show(m_BtnJoin, false);
  } else if (next <= 0) {
    m_RemainSec = "0";
    SetTime("0 : 00");
    Show(m_BtnClose, true);
    Show(m_BtnJoin, false);
  } else {
    m_RemainSec = engine::NumberText(next);
    Show(m_BtnJoin, true);
    Show(m_Btnend, false);
  }
}

void RaidData::Update() {
  if (m_TimeStop) return;
  m_RemainTime += engine::Time::deltaTime();
  if (m_RemainTime < 1) return;
  TimeSetting();
  m_RemainTime = 0;
  const float next = raidtime::Seconds(m_RemainSec) - 1;
  if (next <= 0 && m_FishRemainHP != "0") {
    // The tick that would show the last second closes the entry instead.
    m_TimeStop = true;
    m_RemainSec = "0";
    SetTime("0 : 00");
    Show(m_Btnend, false);
    Show(m_BtnJoin, false);
    Show(m_BtnClose, true);
    return;
  }
  m_RemainSec = engine::NumberText(next);
}

void RaidData::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_RaidMaxHP = m_FishMaxHp;
  so.g_RaidCurHP = m_FishRemainHP;
  so.g_FriendRaidFishSeq = m_SuperRaidSeq;
  if (engine::GameObject* button = scenelookup::Required("UI", kWindowReward)) {
    if (auto* reward = scenelookup::RequiredComponent<ClickReward>(*button, "ClickReward"))
      reward->m_RaidFishSeq = m_SuperRaidSeq;
  }
  RaidPackets::SendSuperRaidRecordList(m_SuperRaidSeq);
}
