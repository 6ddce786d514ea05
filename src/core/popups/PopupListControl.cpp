/*
 * Works through the shared popup queue, one entry per accepted click. The entry's text selects
 * what to show, and a recognised entry is then removed, while an unknown one stays.
 */
#include "core/popups/PopupListControl.h"

#include <algorithm>
#include <string>

#include "core/interfaces/IRewards.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/popups/ShowChildOf.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"

using engine::Log;

void PopupListControl::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  auto& list = so->m_PopupList;
  const int index = so->m_PopupListIndex;
  // Checked before the cast to size_t, where a negative index would become a huge position.
  if (list.empty() || index < 0 || index >= static_cast<int>(list.size())) {
    list.clear();
    so->m_PopupListIndex = 0;
    return;
  }
  const std::string type = list[static_cast<size_t>(index)];
  Log::Debug("pupUpType = " + type);
  if (type == "Quest") {
    // The quest popup is already on screen.
  } else if (type == "LevUpPopUp") {
    Log::Debug("Show LevUpPopUp");
    Subsystems::Get<IRewards>().ShowLevelPopUp(true);
  } else if (type == "LevShop") {
    Log::Debug("Show LevShop");
    Subsystems::Get<IShop>().SendLevShop();
  } else if (type == "StageOpen") {
    ShowChildOf("Popup_NewStage", "Camera");
  } else if (type == "Tutorial5") {
    ShowChildOf("UI", "Camera/Anchor/Panel_TutorialYN");
  } else {
    return;  // an unknown entry stays queued
  }
  // With ["LevShop", "StageOpen"] and index 0, this leaves ["StageOpen"], which the unchanged
  // index then points to for the next click.
  if (auto it = std::find(list.begin(), list.end(), type); it != list.end()) list.erase(it);
}
