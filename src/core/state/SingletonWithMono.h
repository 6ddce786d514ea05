#pragma once
// Base of a component the process has exactly one of, on an object that survives
// scene changes:
//
//   class NPluginController : public SingletonWithMono<NPluginController> { ... };
//
// The instance is found or made on demand; a copy placed in a later scene destroys
// its object when it wakes; quitting drops the instance. A subclass that overrides
// Awake or OnApplicationQuit calls the base version first.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/GameObject.h"

namespace singleton_detail {
/// The type's full name, as the object made for it is called.
inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace singleton_detail

template <class T>
class SingletonWithMono : public engine::Component {
 public:
  /// The live instance: the current one, else the first T in the loaded scenes, else a
  /// new object named after T.
  static T* Instance() {
    if (T* t = s_instance.get()) return t;
    if (T* found = engine::FindObjectOfType<T>()) {
      s_instance = found;
      return found;
    }
    engine::GameObject* obj = engine::GameObject::Create(singleton_detail::TypeName(typeid(T)));
    T* made = obj->AddComponent<T>();  // its Awake makes it the instance
    s_instance = made;
    return made;
  }

  /// The instance exists (made now if need be) and is enabled.
  static bool IsUseable() {
    T* t = Instance();
    return t && t->enabled();
  }

  void Awake() override {
    if (T* current = s_instance.get(); current && current != this) {
      engine::DestroyImmediate(gameObject());  // a copy from a later scene
      return;
    }
    s_instance = static_cast<T*>(this);
    // A child survives with its parent or not at all.
    if (!gameObject()->parent()) engine::DontDestroyOnLoad(gameObject());
  }

  void OnApplicationQuit() override {
    s_instance = nullptr;
    engine::DestroyImmediate(gameObject());
  }

 protected:
  SingletonWithMono() = default;

 private:
  static inline engine::Weak<T> s_instance;
};
