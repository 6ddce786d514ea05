#pragma once
// On each map button of the world map: a press on an open map asks for its stage list; a press
// on a closed map shows only its popup. The button's object name picks the map.
#include "core/ui/ButtonManager.h"

class SelectMap : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> stagePopup;  ///< shown while the map is still closed

  void OnClick() override;
};
