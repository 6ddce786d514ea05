#pragma once
// On the book's root: the header with the player's level, name, money and experience.
#include "platform/GameObject.h"

class IndexBookBaseInfo : public engine::Component {
 public:
  engine::Weak<engine::GameObject> m_IndexUserDataPenal;  ///< the header panel (set in the scene)

  /// Level, name, gold and cash as stored; the bar and "Label_exp" from the experience share.
  void SetIndexBookUserInfo();
};
