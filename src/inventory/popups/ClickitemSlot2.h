#pragma once
// The hair slot of another player's profile: asks for the detail of the hair they wear.
#include <string>

#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

class ClickitemSlot2 : public ButtonManager {
 public:
  std::string m_ItemSeqNum;                  ///< the hair seq last read
  engine::Weak<engine::GameObject> m_Pupup;  ///< the profile's item popup

  void OnClick() override;
};
