#pragma once
// A popup's close button: hides the popup it names.
#include "core/ui/ButtonManager.h"

class ClickCloseAquaListBtn : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_CloseAquaListBtn;  ///< the popup to hide

  void OnClick() override;
};
