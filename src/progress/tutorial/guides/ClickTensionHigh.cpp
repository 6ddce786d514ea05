/*
 * Closes the "tension_high" alarm, then redraws the tension scaled by 100, so a stored 0.5 is
 * passed as 50.
 */
#include "progress/tutorial/guides/ClickTensionHigh.h"

#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "progress/tutorial/guides/TutorialAlarm.h"

void ClickTensionHigh::OnClick() {
  if (_check_delayTime()) return;
  tutorialalarm::Close("tension_high");
  Subsystems::Get<IFightDisplay>().SetTensionUI(SharedObject2::GetInstance()->m_CurTensionValue * 100);
}
