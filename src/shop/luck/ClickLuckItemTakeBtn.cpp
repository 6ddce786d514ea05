/*
 * Each accepted click resets the prize balls, then either releases the next one or ends the draw
 * by returning the count to 1.
 */
#include "shop/luck/ClickLuckItemTakeBtn.h"

#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "shop/luck/InitCreateBall.h"
#include "shop/luck/StartLuckMachine.h"

void ClickLuckItemTakeBtn::OnClick() {
  if (_check_delayTime()) return;
  InitCreateBall* balls = InitCreateBall::Find();
  SharedObject2& so = *SharedObject2::GetInstance();
  if (!balls || so.IsGetItem) return;
  balls->Init();
  auto count = engine::TryParseInt32(so.m_LuckCnt);
  if (!count) engine::Log::Warning("ClickLuckItemTakeBtn: draw count \"" + so.m_LuckCnt + "\" is no number");
  // The count starts at 1, so for a draw of "5" four clicks release a ball and the fifth resets
  // the count.
  if (count && m_BallCnt < *count) {
    if (StartLuckMachine* machine = StartLuckMachine::Find()) machine->CreateLuckBall();
    ++m_BallCnt;
  } else {
    m_BallCnt = 1;
  }
  Subsystems::Get<IQuests>().QuestExec("7", false, "");
}
