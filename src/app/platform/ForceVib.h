#pragma once
// Plays one vibration pattern when its object is shown during auto fishing: at most once per
// showing, and only when auto fishing is on in the first frame after it.
#include <string>

#include "platform/GameObject.h"

class ForceVib : public engine::Component {
 public:
  std::string vibID;  ///< pattern id (set in the scene)
  bool Once = false;

  void OnEnable() override { Once = false; }
  void Update() override;
};
