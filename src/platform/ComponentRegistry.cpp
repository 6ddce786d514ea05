#include "platform/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "platform/Input.h"
#include "platform/Log.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> names;
};

Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

namespace fields {

std::string Convert(const Value& v, const PathResolver&, bool& out) {
  if (auto* b = v.As<bool>()) {
    out = *b;
    return {};
  }
  return "expected true or false";
}

std::string Convert(const Value& v, const PathResolver&, long long& out) {
  if (auto* i = v.As<long long>()) {
    out = *i;
    return {};
  }
  return "expected a whole number";
}

std::string Convert(const Value& v, const PathResolver& r, int& out) {
  long long l = 0;
  if (auto e = Convert(v, r, l); !e.empty()) return e;
  if (l < INT32_MIN || l > INT32_MAX) return "number out of range";
  out = static_cast<int>(l);
  return {};
}

std::string Convert(const Value& v, const PathResolver&, double& out) {
  if (!v.IsNumber()) return "expected a number";
  out = v.AsNumber();
  return {};
}

std::string Convert(const Value& v, const PathResolver& r, float& out) {
  double d = 0;
  if (auto e = Convert(v, r, d); !e.empty()) return e;
  out = static_cast<float>(d);
  return {};
}

std::string Convert(const Value& v, const PathResolver&, std::string& out) {
  if (auto* s = v.As<std::string>()) {
    out = *s;
    return {};
  }
  return "expected a quoted text";
}

std::string Convert(const Value& v, const PathResolver&, OptString& out) {
  if (v.IsNone()) {
    out.reset();
    return {};
  }
  if (auto* s = v.As<std::string>()) {
    out = *s;
    return {};
  }
  return "expected a quoted text or none";
}

std::string Convert(const Value& v, const PathResolver&, Vector3& out) {
  if (auto* x = v.As<Vector3>()) {
    out = *x;
    return {};
  }
  return "expected a vector (x, y, z)";
}

std::string Convert(const Value& v, const PathResolver& r, Vector2& out) {
  Vector3 x;
  if (auto e = Convert(v, r, x); !e.empty()) return "expected a vector (x, y)";
  out = {x.x, x.y};
  return {};
}

std::string Convert(const Value& v, const PathResolver&, Color& out) {
  if (auto* c = v.As<Color>()) {
    out = *c;
    return {};
  }
  return "expected a colour #RRGGBB or #RRGGBBAA";
}

std::string Convert(const Value& v, const PathResolver& r, Weak<GameObject>& out) {
  if (v.IsNone()) {
    out = nullptr;
    return {};
  }
  const auto* p = v.As<ObjectPath>();
  if (!p) return "expected an object reference @\"path\" or none";
  GameObject* o = r ? r(p->path) : nullptr;
  if (!o) return "no object at " + p->path;
  out = o;
  return {};
}

}  // namespace fields

const ComponentType::Field* ComponentType::FindField(std::string_view n) const {
  for (const Field& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

ComponentType* ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<std::unique_ptr<Component>()> make) {
  Registry& r = R();
  auto it = r.byName.find(name);
  if (it != r.byName.end()) {
    // Registering again (a second start-up in tests) refreshes the fields.
    it->second->fields.clear();
    it->second->make = std::move(make);
    return it->second.get();
  }
  auto t = std::make_unique<ComponentType>();
  t->name = name;
  t->type = type;
  t->make = std::move(make);
  ComponentType* raw = t.get();
  r.names[type] = name;
  r.byName.emplace(std::move(name), std::move(t));
  return raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  RegisterBuiltinComponents();
  auto it = R().byName.find(name);
  return it == R().byName.end() ? nullptr : it->second.get();
}

std::string_view ComponentRegistry::NameOf(std::type_index type) {
  auto it = R().names.find(type);
  return it == R().names.end() ? std::string_view{} : std::string_view(it->second);
}

std::unique_ptr<Component> ComponentRegistry::Make(const ComponentType& t) { return t.make(); }

void RegisterBuiltinComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry::Register<SceneLink>("SceneLink").Field("scene", &SceneLink::scene);
  ComponentRegistry::Register<Collider>("BoxCollider")
      .Field("center", &Collider::center)
      .Field("size", &Collider::size);
}

}  // namespace engine
