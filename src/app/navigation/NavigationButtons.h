#pragma once
// The buttons of the navigation family that do not change scene themselves, and the two empty
// marker components.
#include <string>

#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

/// Opens the store page.
class MovePlayStore : public ButtonManager {
 public:
  void OnClick() override;
};

/// Casts into the selected fish of the friend's aquarium.
class MoveToFriendAquaFishing : public ButtonManager {
 public:
  void OnClick() override;
};

/// A friend entry: records the friend (its object's name) and the way back, for the move that
/// follows; it does not move itself.
class MoveToFriendInfo : public ButtonManager {
 public:
  std::string m_FirendShipState;
  void OnClick() override;
};

/// Quits the application.
class AppQuit : public engine::Component {
 public:
  void OnClick() override;
};

/// Marks the main menu's scene (other code tests for the object "MainScene").
class MainScene : public engine::Component {};

/// Marks the logo screen.
class Logo : public engine::Component {};
