#include "app/settings/ClickRatioBtn.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Screen.h"

void ClickRatioBtn::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& s = *SharedObject2::GetInstance();
  const bool phoneRatio = gameObject()->name() == "Btn_5:3";
  GlobalFunc::SetResolutionByRatio(!phoneRatio);
  s.NextScene = "Scene_main";
  Subsystems::Get<IScenes>().MoveLoadingScene(true);
  // An unknown phone size (0 by 0) is refused by the screen, which keeps its resolution.
  if (phoneRatio) {
    engine::Screen::SetResolution(s.m_OriPhoneWidth, s.m_OriPhoneHeight, true);
  } else {
    engine::Screen::SetResolution(800, 480, true);
  }
}
