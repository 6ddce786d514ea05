/*
 * Answers an accepted click with a log line and popup "155"; nothing is sent.
 */
#include "social/messenger/ClickKakaoMessageBtn.h"

#include "core/globalfunc/GlobalFunc.h"
#include "platform/Log.h"

void ClickKakaoMessageBtn::OnClick() {
  if (_check_delayTime()) return;
  engine::Log::Debug("kakaoblock popup2");
  GlobalFunc::LocalLanguagePopup("155");
}
