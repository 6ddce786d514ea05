#pragma once
// Shows a picture from a web address (a messenger friend's profile picture) on a textured
// widget: each time the object is shown, the next frame starts a fetch, and the picture arrives
// as a new copy of the widget's material. A fetch that fails leaves the widget as it was.
#include <string>

#include "platform/GameObject.h"
#include "platform/Routine.h"

class GlobalKakaoNoAppFriendEnable : public engine::Component {
 public:
  std::string m_ImageURL;
  std::string m_NickName;  ///< not shown
  engine::Weak<engine::GameObject> m_ImageObj;
  bool m_CreateImageFlage = false;  ///< a fetch is due

  void OnEnable() override;
  void Update() override;
  engine::Routine CreateImage();
};
