/*
 * Dismisses the "range" alarm, which also clears m_StopIngame, then passes the current fish
 * distance to the fight display as text.
 */
#include "progress/tutorial/guides/ClickOverDistance.h"

#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/NetNumber.h"
#include "progress/tutorial/guides/TutorialAlarm.h"

void ClickOverDistance::OnClick() {
  if (_check_delayTime()) return;
  tutorialalarm::Close("range");
  Subsystems::Get<IFightDisplay>().SetFishDistance(
      engine::NumberText(SharedObject2::GetInstance()->m_CurFishDistance));
}
