/*
 * Counts prize balls as they reach the catcher and ends the draw at the last one.
 * `StartLuckMachine` announces each ball through `Released`; the catcher accepts a body only while
 * it is on that static list.
 */
#include "shop/luck/ShowTakeItemPopup.h"

#include <algorithm>

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "shop/luck/LuckDataSetting.h"

std::vector<engine::Weak<engine::GameObject>>& ShowTakeItemPopup::Pending() {
  // Static, so the list outlives the scene object; `Awake` empties it for that reason.
  static std::vector<engine::Weak<engine::GameObject>> pending;
  return pending;
}

void ShowTakeItemPopup::Released(engine::GameObject& ball) { Pending().emplace_back(&ball); }

void ShowTakeItemPopup::ForgetReleases() { Pending().clear(); }

void ShowTakeItemPopup::Awake() { ForgetReleases(); }

void ShowTakeItemPopup::OnContactBegin(engine::GameObject& other) { CatcherHit(other); }

void ShowTakeItemPopup::CatcherHit(engine::GameObject& body) {
  auto& pending = Pending();
  auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& w) { return w.get() == &body; });
  if (it == pending.end()) return;  // a bounce, a stirring ball, or anything else
  // Removed before anything else happens, so a second touch by the same ball finds no entry and
  // counts nothing.
  pending.erase(it);
  ++m_TakeItemCnt;
  if (LuckDataSetting* screen = LuckDataSetting::Find()) screen->SetTakeItemPupup(false);
  scenelookup::SetActiveIfThere("UI Root (2D)", kTouchBlocker, false);
  SharedObject2& so = *SharedObject2::GetInstance();
  auto count = engine::TryParseInt32(so.m_LuckCnt);
  if (!count)
    engine::Log::Warning("ShowTakeItemPopup: draw count \"" + so.m_LuckCnt +
                         "\" is no number; the draw ends");
  // With a draw count of "3" the first two catches leave the play flag up and the third lowers it,
  // which also halts the physics in `StartLuckMachine::FixedUpdate`. An unreadable count ends the
  // draw at the first catch, since no target could ever be reached.
  if (!count || m_TakeItemCnt >= *count) {
    so.m_LuckPlayFlage = false;
    m_TakeItemCnt = 0;
  }
}
