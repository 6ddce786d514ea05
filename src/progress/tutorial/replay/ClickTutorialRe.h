#pragma once
// The yes and no buttons of the yes/no panel "UI/Camera/Anchor/Panel_TutorialYN" ("Btn_Ok",
// "Btn_exit"): start or decline the offered guided tutorial, or the chapter chosen for a replay.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickTutorialRe : public ButtonManager {
 public:
  void OnClick() override;

  std::string m_TutorialIndex;  ///< the chapter to replay, set on "Btn_Ok" by the list entry
};
