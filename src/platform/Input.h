#pragma once
// Injected input: clicks, presses and drags on objects, keys, pointer buttons.
// Events queue up and are delivered at the start of the next frame.
#include <memory>

#include "platform/GameObject.h"

namespace engine {

/// A touch area. A click reaches an object only if it is shown and has an enabled collider.
/// Every collider is listed in the ColliderRegistry from construction to destruction.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  /// The box, in its object's units.
  Vector3 center() const { return center_; }
  Vector3 size() const { return size_; }
  void SetCenter(Vector3 c);
  void SetSize(Vector3 s);

 private:
  friend class ColliderRegistry;
  Vector3 center_;
  Vector3 size_{1, 1, 0};
  int registrySlot_ = -1;
};

enum class KeyCode { Escape, Return, Space, Z, X, C, Count };

struct InputEvent {
  enum class Kind { Click, Press, Release, Drag, KeyDown, KeyUp, PointerDown, PointerUp, PointerMove };
  Kind kind;
  Weak<GameObject> target;
  Vector2 delta;
  KeyCode key = KeyCode::Escape;
  int button = 0;
};

class Input {
 public:
  // Polls, valid during the frame that delivered the event.
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Pointer position in pixels, origin at the bottom left.
  static Vector2 mousePosition();

  /// Whether a click on `obj` would be delivered now.
  static bool IsClickable(const GameObject* obj);
  // Injection (tests and the driver).
  static void Click(GameObject* obj);
  static void Press(GameObject* obj, bool pressed);
  static void Drag(GameObject* obj, Vector2 delta);
  static void KeyPress(KeyCode key);  ///< Down in the next frame, up in the one after.
  static void PointerDown(int button, Vector2 position);
  static void PointerUp(int button, Vector2 position);
  static void PointerMove(Vector2 position);

  /// Applies queued events; called by the runtime at the start of each frame.
  static void BeginFrame(std::vector<std::shared_ptr<InputEvent>>& queue);
  static void Reset();
};

}  // namespace engine

namespace engine {

/// Loads the named scene when clicked (navigation in built-in scenes and tests).
class SceneLink : public Component {
 public:
  std::string scene;
  void OnClick() override;
};

}  // namespace engine
