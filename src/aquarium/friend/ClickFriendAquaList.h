#pragma once
// A button of the friend's tank list: asks for the visited friend's tanks again.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickFriendAquaList : public ButtonManager {
 public:
  std::string m_ClickAquaSeq;  ///< scene data; not sent

  void OnClick() override;
};
