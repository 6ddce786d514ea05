#pragma once
// A record row: the first click shows the player's character in the scene, the second opens the
// player's profile; each row counts its own clicks. The rows that fill a short list do nothing.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickRankList : public ButtonManager {
 public:
  std::string m_UserID;
  int m_ClickCnt = 1;
  void OnClick() override;

 private:
  void OneClick();
  void DoubleClick();
};
