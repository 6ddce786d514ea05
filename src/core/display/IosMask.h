#pragma once
// Shows `mask`, when it starts, exactly while the server's store-review switch
// (SharedObject2::g_AppleReqYN) is "Y".
#include "platform/GameObject.h"

class IosMask : public engine::Component {
 public:
  void Start() override;

  engine::Weak<engine::GameObject> mask;
};
