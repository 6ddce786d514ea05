#pragma once
// The mobile-data question's button: the archive update waits until it is clicked.
#include "platform/GameObject.h"

class OnWifiRecomend : public engine::Component {
 public:
  static inline bool isAllow = false;
  void OnEnable() override { isAllow = false; }
  void OnClick() override { isAllow = true; }
};
