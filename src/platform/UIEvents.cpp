/*
 * Runs widget action lists, whose entries are free callbacks, callbacks tied to a component's
 * life, or named messages sent to a game object. Convert builds the message kind from scene data,
 * Add and Set put actions into a list, and the static Execute runs them, testing each one's
 * validity again just before its turn. Dead entries stay in a list, skipped, until the next Add
 * sweeps them out.
 */
#include "platform/UIEvents.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

namespace engine {

EventDelegate::EventDelegate(Component* target, std::string name, std::function<void()> fn)
    : kind_(Kind::Call), key_(target), name_(std::move(name)), fn_(std::move(fn)) {
  if (target) token_ = target->lifeToken();
}

EventDelegate::EventDelegate(GameObject* target, std::string name)
    : kind_(Kind::Message), key_(target), object_(target), name_(std::move(name)) {
  if (target) token_ = target->lifeToken();
}

EventDelegate::EventDelegate(std::string name, std::function<void()> fn)
    : kind_(Kind::Free), name_(std::move(name)), fn_(std::move(fn)) {}

bool EventDelegate::isValid() const {
  switch (kind_) {
    case Kind::None:
      return false;
    case Kind::Free:
      return static_cast<bool>(fn_);
    case Kind::Call:
      return fn_ && token_ && token_->alive;
    case Kind::Message:
      return static_cast<bool>(object_);
  }
  return false;
}

bool EventDelegate::SameAs(const EventDelegate& o) const {
  // key_ is a bare address that a new object could reuse, so both sides must be live before it
  // counts. Comparing kinds keeps a callback and a message of the same name apart.
  return isValid() && o.isValid() && kind_ == o.kind_ && key_ == o.key_ && name_ == o.name_;
}

void EventDelegate::Execute() const {
  if (!isValid()) return;
  try {
    if (kind_ == Kind::Message) {
      GameObject* target = object_.get();
      if (!target->SendMessage(name_)) {
        Log::Warning("action " + name_ + ": no component of " + target->Path() + " takes it");
      }
    } else {
      fn_();
    }
  } catch (const std::exception& e) {
    Log::Error("action " + name_ + " failed: " + e.what());
  }
}

bool EventDelegate::Add(EventList& list, EventDelegate d) {
  // The sweep comes first, so it happens even when d is then turned away as invalid or duplicate.
  list.erase(std::remove_if(list.begin(), list.end(), [](const EventDelegate& e) { return !e.isValid(); }),
             list.end());
  if (!d.isValid()) return false;
  for (const EventDelegate& e : list) {
    if (e.SameAs(d)) return false;
  }
  list.push_back(std::move(d));
  return true;
}

void EventDelegate::Set(EventList& list, EventDelegate d) {
  list.clear();
  // An invalid d leaves the list empty.
  Add(list, std::move(d));
}

bool EventDelegate::Remove(EventList& list, const EventDelegate& d) {
  auto it = std::find_if(list.begin(), list.end(), [&](const EventDelegate& e) { return e.SameAs(d); });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void EventDelegate::Execute(const EventList& list) {
  // An action added during the run waits for the next run; one removed meanwhile still runs if it
  // is valid.
  const EventList copy = list;
  for (const EventDelegate& d : copy) d.Execute();
}

bool EventDelegate::IsValid(const EventList& list) {
  return std::any_of(list.begin(), list.end(), [](const EventDelegate& d) { return d.isValid(); });
}

// Returns an empty string on success, otherwise the error text; out is written only on success.
std::string Convert(const Value& v, const PathResolver& resolve, EventDelegate& out) {
  const auto* pair = v.As<ValueList>();
  const std::string* name = pair && pair->size() == 2 ? (*pair)[1].As<std::string>() : nullptr;
  if (!name) return "expected an action [@\"target\", \"Message\"]";
  Weak<GameObject> target;
  if (auto e = fields::Convert((*pair)[0], resolve, target); !e.empty()) return e;
  if (!target) return "an action needs a target object";
  out = EventDelegate(target.get(), *name);
  return {};
}

}  // namespace engine
