#pragma once
// On the book's root "BackGround": opens the book (the home or back look of "btn3", the header,
// the list asked for) and, each frame, shows "btn3" again while neither popup is up.
#include "platform/GameObject.h"

class indexbook : public engine::Component {
 public:
  engine::Weak<engine::GameObject> Obj_HomeButton;
  engine::Weak<engine::GameObject> Obj_FishList;
  engine::Weak<engine::GameObject> Obj_FishInfo;

  void Start() override;
  void Update() override;
};
