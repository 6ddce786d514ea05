/*
 * Sweeps a marker back and forth along the bar and judges where it stops. A cast first sets its
 * area, then starts the bar; stopping it compares the marker's place with the area's window and
 * keeps the result for GetCastingSuccess. While the bar runs, Update moves the marker before it
 * checks the idle limit.
 */
#include "fishing/session/casting/CastingPoint.h"

#include <optional>
#include <string>

#include "core/state/SharedObject2.h"
#include "data/tables/SettingTable.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/state/CheckFishingState.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace {

bool& WaitTimeMissingReported() {
  static bool reported = false;
  return reported;
}

const SettingTable* Settings() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  return manager ? manager->GetComponent<SettingTable>() : nullptr;
}

/// The bar's idle limit in seconds; none when the setting is absent.
std::optional<float> CastingWaitTime() {
  const SettingTable* table = Settings();
  if (table && table->HasSetting("CastingWaitTime")) return table->GetCastingWaitTime();
  if (!WaitTimeMissingReported()) {
    // Without a limit the bar runs until the player stops it; a zero limit would end every cast
    // on its first frame.
    engine::Log::Warning("casting bar: no \"CastingWaitTime\" setting; the bar has no idle time-out");
    WaitTimeMissingReported() = true;
  }
  return std::nullopt;
}

bool GuidedStepWithoutTimeOut(const std::string& step) {
  return step == "5" || step == "6" || step == "7" || step == "8";
}

}  // namespace

// The HUD's cast reset reaches the bar by message.
CastingPoint::CastingPoint() {
  RegisterMessage("SetCastingArea",
                  [this](const engine::Value& v) { SetCastingArea(static_cast<int>(v.AsInt())); });
  // The message may carry a bool or a number; a number other than 0 means start.
  RegisterMessage("SetStartCastingBar", [this](const engine::Value& v) {
    const bool* start = v.As<bool>();
    SetStartCastingBar(start ? *start : v.AsInt() != 0);
  });
}

void CastingPoint::ResetForTests() { WaitTimeMissingReported() = false; }

void CastingPoint::SetCastingArea(int area) {
  m_iPosition = area;
  const SettingTable* table = Settings();
  // Neighbouring areas share a border: area 2 runs from setting 2 to setting 3, so the settings
  // need one entry more than there are areas. Without a table the window is 0 to 0.
  left = table ? table->GetCastingRange(area) : 0;
  right = table ? table->GetCastingRange(area + 1) : 0;
}

void CastingPoint::SetStartCastingBar(bool start) {
  m_bStartCastingBar = start;
  if (start) {
    transform().SetLocalEulerAngles({0, 0, 0});
    m_bDir = true;
    m_bCheckCancel = true;
    m_fCheckCancel = static_cast<float>(engine::Time::time());
    m_fWaitLimit = CastingWaitTime();
    return;
  }
  // Both ends count as hits: in a window of 40 to 90, a marker at exactly 90 succeeds and one at
  // 90.5 does not.
  m_bCastingSuccess = static_cast<float>(left) <= m_fMoveValue && m_fMoveValue <= static_cast<float>(right);
}

bool CastingPoint::GetCastingSuccess() const {
  return SharedObject2::GetInstance()->currentAuto || m_bCastingSuccess;
}

void CastingPoint::Update() {
  if (!m_bStartCastingBar) return;
  Sweep(engine::Time::deltaTime());
  CheckIdleTimeOut();
}

// With the default ends and speed, a 0.02 s frame moves the marker 13 units, and one crossing of
// 490 units takes about 0.75 s. An overshoot is cut to the end, and the marker turns back on the
// next frame.
void CastingPoint::Sweep(float dt) {
  const float step = dt * m_fAcummTime;
  if (m_bDir) {
    m_fMoveValue += step;
    if (m_fMoveValue > rightMax) {
      m_fMoveValue = rightMax;
      m_bDir = false;
    }
  } else {
    m_fMoveValue -= step;
    if (m_fMoveValue < leftMax) {
      m_fMoveValue = leftMax;
      m_bDir = true;
    }
  }
  transform().SetLocalPosition(engine::Vector3{m_fMoveValue, 0, 0});
}

void CastingPoint::CheckIdleTimeOut() {
  const SharedObject2& so = *SharedObject2::GetInstance();
  if (so.m_IsTutorial || !m_bCheckCancel || GuidedStepWithoutTimeOut(so.g_CurTutorialIndex)) return;
  // Having no limit is different from a limit of 0: the first never times out.
  if (!m_fWaitLimit || !(static_cast<float>(engine::Time::time()) > m_fCheckCancel + *m_fWaitLimit)) return;
  // Disarmed before the reset, so one start of the bar times out at most once.
  m_bCheckCancel = false;
  if (Ingame* ingame = Ingame::Current()) ingame->ResetIngame();
  CheckFishingState::Set(FishingStateValue::FISHING_READY);
}
