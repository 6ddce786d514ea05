#pragma once
// Plays one effect sound of the sounds document each time its object is shown, through the
// scene manager's effect source (silent while effects are muted).
#include "platform/GameObject.h"

class ActiveSound : public engine::Component {
 public:
  int Sound = 0;  ///< index in the sounds document (set in the scene)

  void OnEnable() override;
};
