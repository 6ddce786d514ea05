/*
 * Redraws the lower panel from one of the two blocks that SetGrowInfo kept in SharedObject2,
 * chosen by the clicked object's name; under another name the click does nothing and logs nothing.
 */
#include "upgrade/growth/ClickNextTabMaxTab.h"

#include <memory>

#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "upgrade/growth/ClickGrowInfoBtn.h"

void ClickNextTabMaxTab::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const std::string& tab = gameObject()->name();
  // Sharing ownership keeps the block alive until it is drawn.
  std::shared_ptr<NextMaxGrowItemData> data;
  if (tab == "Panel_Max") {
    data = so.g_MaxGrowItemData;
  } else if (tab == "Panel_Next") {
    data = so.g_NextGrowItemData;
  } else {
    return;
  }
  ClickGrowInfoBtn* button = ClickGrowInfoBtn::InScene();
  if (!button) return;
  if (!data) {
    engine::Log::Warning("growth popup: tab " + tab + " before any growth answer; nothing to draw");
    return;
  }
  button->ShowNextPanelStats(*data);
}
