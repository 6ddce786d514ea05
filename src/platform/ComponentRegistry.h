#pragma once
// Component types by name, with the fields a scene or template file may set.
//
//   ComponentRegistry::Register<UILabel>("UILabel").Field("text", &UILabel::text);
//
// Each library registers its types once at start-up (see RegisterBuiltinComponents).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/OptString.h"
#include "platform/Value.h"

namespace engine {

struct Atlas;

/// Resolves an object reference from a file to the object made from it (null if none).
using PathResolver = std::function<GameObject*(const ObjectPath& ref)>;

namespace fields {
// Conversions from file values; each returns "" or an error text.
std::string Convert(const Value& v, const PathResolver&, bool& out);
std::string Convert(const Value& v, const PathResolver&, int& out);
std::string Convert(const Value& v, const PathResolver&, long long& out);
std::string Convert(const Value& v, const PathResolver&, float& out);
std::string Convert(const Value& v, const PathResolver&, double& out);
std::string Convert(const Value& v, const PathResolver&, std::string& out);
std::string Convert(const Value& v, const PathResolver&, OptString& out);
std::string Convert(const Value& v, const PathResolver&, Vector2& out);
std::string Convert(const Value& v, const PathResolver&, Vector3& out);
std::string Convert(const Value& v, const PathResolver&, Color& out);
std::string Convert(const Value& v, const PathResolver&, Weak<GameObject>& out);
/// An atlas by resource path; a missing one is logged by the loader and left empty.
std::string Convert(const Value& v, const PathResolver&, std::shared_ptr<Atlas>& out);
/// An enumeration as its number, as the editor stores it.
template <class E>
requires std::is_enum_v<E> std::string Convert(const Value& v, const PathResolver& r, E& out) {
  int number = 0;
  if (auto e = Convert(v, r, number); !e.empty()) return e;
  out = static_cast<E>(number);
  return {};
}
template <class T>
std::string Convert(const Value& v, const PathResolver& r, Weak<T>& out) {
  Weak<GameObject> obj;
  if (auto e = Convert(v, r, obj); !e.empty()) return e;
  if (!obj) {
    out = nullptr;
    return {};
  }
  T* c = obj->GetComponent<T>();
  if (!c) return "object " + obj->Path() + " has no component of the field's type";
  out = c;
  return {};
}
template <class T>
std::string Convert(const Value& v, const PathResolver& r, std::vector<T>& out) {
  const auto* list = v.As<ValueList>();
  if (!list) return "expected a list";
  out.clear();
  for (const Value& item : *list) {
    T t{};
    if (auto e = Convert(item, r, t); !e.empty()) return e;
    out.push_back(std::move(t));
  }
  return {};
}
}  // namespace fields

/// Originals and their copies, for references that follow a copied tree.
struct CopyMap {
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;
};

// A reference into a copied tree points at the copy; one outside keeps its target.
// Types holding references add an overload beside them (found by argument lookup).
template <class T>
void RemapToCopy(T&, const CopyMap&) {}
inline void RemapToCopy(Weak<GameObject>& w, const CopyMap& m) {
  if (auto it = m.objects.find(w.get()); w && it != m.objects.end()) w = it->second;
}
template <class T>
void RemapToCopy(Weak<T>& w, const CopyMap& m) {
  if (!w) return;
  if (auto it = m.components.find(w.get()); it != m.components.end())
    if (T* t = dynamic_cast<T*>(it->second)) w = t;
}
template <class T>
void RemapToCopy(std::vector<T>& list, const CopyMap& m) {
  for (T& item : list) RemapToCopy(item, m);
}

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> make;
  struct Field {
    std::string name;
    std::function<std::string(Component*, const Value&, const PathResolver&)> set;
    /// For a member field: copies its current value to a copy, then points references
    /// into the copied tree at the copy's objects. Null for setter fields.
    std::function<void(Component* to, const Component* from, const CopyMap&)> copy;
  };
  std::vector<Field> fields;
  const Field* FindField(std::string_view n) const;
};

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType* t) : type_(t) {}
  template <class M>
  ComponentTypeBuilder& Field(std::string name, M T::*member) {
    type_->fields.push_back({std::move(name),
                             [member](Component* c, const Value& v, const PathResolver& r) {
                               return fields::Convert(v, r, static_cast<T*>(c)->*member);
                             },
                             [member](Component* to, const Component* from, const CopyMap& m) {
                               auto& field = static_cast<T*>(to)->*member;
                               field = static_cast<const T*>(from)->*member;
                               RemapToCopy(field, m);
                             }});
    return *this;
  }
  /// A field read and written through the component's accessors, copies included.
  template <class M>
  ComponentTypeBuilder& Property(std::string name, M (T::*get)() const, void (T::*set)(M)) {
    type_->fields.push_back({std::move(name),
                             [get, set](Component* c, const Value& v, const PathResolver& r) {
                               T& t = *static_cast<T*>(c);
                               M value = (t.*get)();
                               std::string error = fields::Convert(v, r, value);
                               (t.*set)(value);
                               return error;
                             },
                             [get, set](Component* to, const Component* from, const CopyMap&) {
                               (static_cast<T*>(to)->*set)((static_cast<const T*>(from)->*get)());
                             }});
    return *this;
  }
  /// A field whose value goes through a setter of the component.
  ComponentTypeBuilder& Setter(std::string name, std::function<std::string(T&, const Value&)> fn) {
    type_->fields.push_back({std::move(name), [fn](Component* c, const Value& v, const PathResolver&) {
                               return fn(*static_cast<T*>(c), v);
                             }});
    return *this;
  }

 private:
  ComponentType* type_;
};

class ComponentRegistry {
 public:
  template <class T>
  static ComponentTypeBuilder<T> Register(std::string name) {
    ComponentType* t = Add(std::move(name), typeid(T), [] {
      auto c = std::make_unique<T>();
      detail::DescribeType<T>(c.get());
      return std::unique_ptr<Component>(std::move(c));
    });
    return ComponentTypeBuilder<T>(t);
  }
  static const ComponentType* Find(std::string_view name);
  /// Registered name of a type, or "" when unregistered.
  static std::string_view NameOf(std::type_index type);
  /// Makes a component of a registered type, tagged with that type.
  static std::unique_ptr<Component> Make(const ComponentType& t);

 private:
  static ComponentType* Add(std::string name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> make);
};

/// Registers the platform's own components (widgets, colliders, audio, ...). Idempotent.
void RegisterBuiltinComponents();

}  // namespace engine
