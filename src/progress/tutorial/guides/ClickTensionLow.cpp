/*
 * Closes the "tension_low" alarm, then redraws the tension scaled by 100, so a stored 0.25 is
 * passed as 25.
 */
#include "progress/tutorial/guides/ClickTensionLow.h"

#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "progress/tutorial/guides/TutorialAlarm.h"

void ClickTensionLow::OnClick() {
  if (_check_delayTime()) return;
  tutorialalarm::Close("tension_low");
  Subsystems::Get<IFightDisplay>().SetTensionUI(SharedObject2::GetInstance()->m_CurTensionValue * 100);
}
