#pragma once
// The badge objects of the pause panel and the main menu, set on the object; no behaviour.
#include "platform/GameObject.h"

class NotiCount : public engine::Component {
 public:
  engine::Weak<engine::GameObject> unreadcount;
  engine::Weak<engine::GameObject> questcount;
  engine::Weak<engine::GameObject> friendReqcount;
  engine::Weak<engine::GameObject> AquaFishfull;
  engine::Weak<engine::GameObject> AquaGoldFull;
};
