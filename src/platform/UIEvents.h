#pragma once
// Widget action lists: what a button click, a slider change or a finished tween runs.
//
//   EventDelegate::Add(button->onClick, EventDelegate(this, "OnClickGoogleLogin", [this] { ... }));
//
// An action's identity is its target and its name. Adding an action whose identity
// is already in the list does nothing, so code may add the same handler on every
// visit to a screen. An action whose target was destroyed is skipped and dropped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Value.h"

namespace engine {

class EventDelegate;
using EventList = std::vector<EventDelegate>;

class EventDelegate {
 public:
  EventDelegate() = default;
  /// Calls `fn` while `target` lives.
  EventDelegate(Component* target, std::string name, std::function<void()> fn);
  /// Calls a member of `target` while it lives; the name is the identity.
  template <class T>
  EventDelegate(T* target, std::string name, void (T::*method)())
      : EventDelegate(static_cast<Component*>(target), std::move(name),
                      [target, method] { (target->*method)(); }) {}
  /// Sends the named message to the components of `target` (actions set in scene files).
  EventDelegate(GameObject* target, std::string name);
  /// A callback without a target, identified by its name alone.
  EventDelegate(std::string name, std::function<void()> fn);

  const std::string& name() const { return name_; }
  /// False once the target is destroyed (always true for targetless actions).
  bool isValid() const;
  /// Same target and name. A destroyed target matches nothing.
  bool SameAs(const EventDelegate& other) const;
  /// Runs the action; an exception is logged and ends this action only.
  void Execute() const;
  /// The object a message action sends to (null for other actions).
  GameObject* messageTarget() const { return kind_ == Kind::Message ? object_.get() : nullptr; }

  /// Adds `d` unless an action with its identity is there. Returns whether it was added.
  static bool Add(EventList& list, EventDelegate d);
  /// Makes `d` the only action of the list.
  static void Set(EventList& list, EventDelegate d);
  /// Removes the action with `d`'s identity. Returns whether one was there.
  static bool Remove(EventList& list, const EventDelegate& d);
  /// Runs every live action, in order, on a copy (actions may change the list).
  static void Execute(const EventList& list);
  /// Whether any action of the list would run.
  static bool IsValid(const EventList& list);

 private:
  enum class Kind { None, Free, Call, Message };
  Kind kind_ = Kind::None;
  const void* key_ = nullptr;  // target identity
  LifeRef token_;
  Weak<GameObject> object_;  // Message target
  std::string name_;
  std::function<void()> fn_;
};

/// A message action aimed into a copied tree is aimed at the copy.
inline void RemapToCopy(EventDelegate& d, const CopyMap& m) {
  auto it = m.objects.find(d.messageTarget());
  if (d.messageTarget() && it != m.objects.end()) d = EventDelegate(it->second, d.name());
}

/// Scene-file form of an action: [@"path/to/target", "MessageName"].
std::string Convert(const Value& v, const PathResolver& resolve, EventDelegate& out);

}  // namespace engine
