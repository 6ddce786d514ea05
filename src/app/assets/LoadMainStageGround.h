#pragma once
// Asks for a scene's fixed ground when the scene starts.
#include <string>

#include "platform/GameObject.h"

class LoadMainStageGround : public engine::Component {
 public:
  std::string stagename;  ///< the ground's file name, set in the scene file

  void Start() override;
};
