#pragma once
// "ButtonSynth" of the my-info equipment detail popup: by the sprite the item detail gave its
// background, opens the synthesis screen or the transcendence screen over my-info, or refuses
// the transcendence of a worn rod or float.
#include "core/ui/ButtonManager.h"

class ClickGoToSynthBtn : public ButtonManager {
 public:
  void OnClick() override;
};
