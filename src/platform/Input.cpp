/*
 * Turns queued input into per-frame state and component callbacks. Click, KeyPress, PointerDown
 * and their siblings change nothing themselves: they queue an event, and BeginFrame later applies
 * the queue in order. The getters read one shared InputState, so BeginFrame has to run each frame
 * before the code that polls them. Key and pointer events update that state, while object events
 * go to the target's components. Colliders add themselves to ColliderRegistry and tell it when
 * their shape is set.
 */
#include "platform/Input.h"

#include <array>
#include <exception>
#include <string>

#include "platform/ColliderRegistry.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace engine {
namespace {

// Held flags last until a release; down and up flags are cleared when the next BeginFrame starts.
struct InputState {
  std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, down{}, up{};
  std::array<bool, 3> buttonHeld{}, buttonDown{}, buttonUp{};
  Vector2 pointer;
  std::vector<KeyCode> releaseNextFrame;
};

InputState& S() {
  static InputState s;
  return s;
}

size_t K(KeyCode k) { return static_cast<size_t>(k); }

void Queue(InputEvent e) { Runtime::Get().QueueInput(std::make_shared<InputEvent>(std::move(e))); }

// A click reaches every handler on the object, enabled or not, as a message does;
// presses and drags reach enabled ones only.
template <class F>
void ToComponents(GameObject* obj, bool disabledToo, F&& fn) {
  // Copy: a handler may add or remove components.
  const std::vector<Component*> comps(obj->components().begin(), obj->components().end());
  for (Component* c : comps) {
    // Checked again before each component, as an earlier handler may have destroyed or disabled
    // it, or hidden the object.
    if (c->destroyed() || (!disabledToo && !c->enabled()) || !obj->activeInHierarchy()) continue;
    // A failing handler must not end the frame for everyone else.
    try {
      fn(c);
    } catch (const std::exception& e) {
      Log::Error("input handler failed on " + obj->Path() + ": " + e.what());
    }
  }
}

}  // namespace

Collider::Collider() { ColliderRegistry::Get().Add(this); }
Collider::~Collider() { ColliderRegistry::Get().Remove(this); }

void Collider::SetCenter(Vector3 c) {
  center_ = c;
  ColliderRegistry::Get().MarkChanged(this);
}

void Collider::SetSize(Vector3 s) {
  size_ = s;
  ColliderRegistry::Get().MarkChanged(this);
}

bool Input::GetKeyDown(KeyCode key) { return S().down[K(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[K(key)]; }
bool Input::GetKey(KeyCode key) { return S().held[K(key)]; }
// An out-of-range button reads as not pressed instead of indexing past the array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().buttonHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().buttonDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().buttonUp[b]; }
Vector2 Input::mousePosition() { return S().pointer; }

bool Input::IsClickable(const GameObject* obj) {
  if (!obj || obj->destroyed() || !obj->activeInHierarchy()) return false;
  for (Component* c : obj->components()) {
    if (dynamic_cast<Collider*>(c) && c->enabled()) return true;
  }
  return false;
}

void Input::Click(GameObject* obj) { Queue({InputEvent::Kind::Click, obj}); }
void Input::Press(GameObject* obj, bool pressed) {
  Queue({pressed ? InputEvent::Kind::Press : InputEvent::Kind::Release, obj});
}
void Input::Drag(GameObject* obj, Vector2 delta) { Queue({InputEvent::Kind::Drag, obj, delta}); }
void Input::KeyPress(KeyCode key) {
  InputEvent e{InputEvent::Kind::KeyDown};
  e.key = key;
  Queue(e);
}
void Input::PointerDown(int button, Vector2 position) {
  // Pointer events carry the absolute position in delta, which BeginFrame copies to pointer.
  InputEvent e{InputEvent::Kind::PointerDown, {}, position};
  e.button = button;
  Queue(e);
}
void Input::PointerUp(int button, Vector2 position) {
  InputEvent e{InputEvent::Kind::PointerUp, {}, position};
  e.button = button;
  Queue(e);
}
void Input::PointerMove(Vector2 position) { Queue({InputEvent::Kind::PointerMove, {}, position}); }

void Input::BeginFrame(std::vector<std::shared_ptr<InputEvent>>& queue) {
  InputState& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  // KeyPress queues no release, so a key pressed in frame 1 reads down and held there, then up and
  // not held in frame 2. This runs before the new events, so a fresh press in frame 2 still ends
  // up held.
  for (KeyCode k : s.releaseNextFrame) {
    s.held[K(k)] = false;
    s.up[K(k)] = true;
  }
  s.releaseNextFrame.clear();

  // Taken out first, so a handler can append to queue without disturbing the loop; such events
  // wait for the next call.
  auto events = std::move(queue);
  queue.clear();
  for (auto& ev : events) {
    InputEvent& e = *ev;
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
        s.held[K(e.key)] = true;
        s.down[K(e.key)] = true;
        s.releaseNextFrame.push_back(e.key);
        break;
      case InputEvent::Kind::KeyUp:
        s.held[K(e.key)] = false;
        s.up[K(e.key)] = true;
        break;
      case InputEvent::Kind::PointerDown:
        if (e.button >= 0 && e.button < 3) s.buttonHeld[e.button] = s.buttonDown[e.button] = true;
        s.pointer = e.delta;
        break;
      case InputEvent::Kind::PointerUp:
        // A press and release within one frame leave down and up both set and held false.
        if (e.button >= 0 && e.button < 3) {
          s.buttonHeld[e.button] = false;
          s.buttonUp[e.button] = true;
        }
        s.pointer = e.delta;
        break;
      case InputEvent::Kind::PointerMove:
        s.pointer = e.delta;
        break;
      case InputEvent::Kind::Click:
      case InputEvent::Kind::Press:
      case InputEvent::Kind::Release:
      case InputEvent::Kind::Drag: {
        GameObject* obj = e.target.get();
        // Tested at dispatch, not when queued, so an earlier event in the same frame that hides
        // the target makes this one drop.
        if (!IsClickable(obj)) {
          Log::Debug("input: " + std::string(obj ? obj->Path() : "(destroyed object)") +
                     " is not shown with an enabled collider; event dropped");
          break;
        }
        ToComponents(obj, e.kind == InputEvent::Kind::Click, [&](Component* c) {
          if (e.kind == InputEvent::Kind::Click)
            c->OnClick();
          else if (e.kind == InputEvent::Kind::Drag)
            c->OnDrag(e.delta);
          else
            c->OnPress(e.kind == InputEvent::Kind::Press);
        });
        break;
      }
    }
  }
}

// Forgets the pending key releases too; events still queued are not touched.
void Input::Reset() { S() = InputState{}; }

}  // namespace engine

#include "platform/Scenes.h"

namespace engine {
// A click gets here even while this component is disabled, because BeginFrame passes disabledToo
// for clicks; the object still needs an enabled collider.
void SceneLink::OnClick() { Scenes::LoadSceneAsync(scene); }
}  // namespace engine
