/*
 * Keeps one process-wide table of component types and the setters that write parsed file values
 * into their members, and fills it with the built-in types. A value passes from a field's setter
 * to a Convert overload or to one of the custom setters further down; each returns an empty string
 * on success and an error text otherwise. Looking up a type by name or by type index runs the
 * built-in registration first, so neither lookup depends on an earlier start-up call.
 */
#include "platform/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "platform/Animation.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/PhysicsBody.h"
#include "platform/Resources.h"
#include "platform/UIWidgets.h"

namespace engine {
namespace {

// byName owns the types through pointers, so a ComponentType stays at its address as the map
// grows. std::less<> lets Find search with a string_view without building a string.
struct Registry {
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> names;
};

// Built on the first call, so registration works even from another file's static initialisation.
Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

namespace fields {

// The overloads in this namespace block write `out` only on success.
// ComponentTypeBuilder::Property relies on that: after a failed conversion it passes the value it
// read back to the setter.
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

// Reads through long long so that the range is checked before narrowing: 2147483647 is accepted,
// 2147483648 gives "number out of range".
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

// Rounds to the nearest float without an error, so 16777217 is stored as 16777216.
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

// Files have one vector value, so z is dropped: (3, 4, 5) gives (3, 4). The inner error is
// replaced because it would ask for three parts.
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
  // Calling an empty std::function throws, so without a resolver each path is reported as having
  // no object. None was handled above and needs no resolver.
  GameObject* o = r ? r(*p) : nullptr;
  if (!o) return "no object at " + p->path;
  out = o;
  return {};
}

}  // namespace fields

// The result points into the `fields` vector: adding a field or registering the type again makes
// it dangle.
const ComponentType::Field* ComponentType::FindField(std::string_view n) const {
  for (const Field& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

// Registering a known name reuses its ComponentType, so pointers to the type stay valid while its
// field list starts afresh for the builder to refill.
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
  // Taken before the move below leaves `t` null; the object itself does not move.
  ComponentType* raw = t.get();
  // A type registered under a second name is reported by NameOf under the latest one. `name` is
  // still copied here, as the next line moves it away.
  r.names[type] = name;
  r.byName.emplace(std::move(name), std::move(t));
  return raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  RegisterBuiltinComponents();
  auto it = R().byName.find(name);
  return it == R().byName.end() ? nullptr : it->second.get();
}

// The view refers to the string held in the table, so it lasts until the type is registered under
// another name.
std::string_view ComponentRegistry::NameOf(std::type_index type) {
  RegisterBuiltinComponents();
  auto it = R().names.find(type);
  return it == R().names.end() ? std::string_view{} : std::string_view(it->second);
}

// The maker stored by Register runs detail::DescribeType on the new object while its concrete type
// is still known.
std::unique_ptr<Component> ComponentRegistry::Make(const ComponentType& t) { return t.make(); }

namespace {

// A resource named by path in a file. A missing one is logged by the loader and leaves the
// field empty, so the rest of the scene still loads.
template <class R>
std::string ResourceField(const Value& v, std::shared_ptr<R>& out) {
  if (v.IsNone()) {
    out = nullptr;
    return {};
  }
  const auto* path = v.As<std::string>();
  if (!path) return "expected a resource path or none";
  out = Resources::Load<R>(*path);
  return {};
}

}  // namespace

// Defined down here because it needs ResourceField, which is declared only just above.
std::string fields::Convert(const Value& v, const PathResolver&, std::shared_ptr<Atlas>& out) {
  return ResourceField(v, out);
}

namespace {

// The list is built aside and handed over whole, so an error in a later item leaves the renderer's
// materials alone. A none item keeps its place as a null: in ["a", none, "b"], "b" stays at index
// 2.
std::string MaterialsField(Renderer& r, const Value& v) {
  const auto* list = v.As<ValueList>();
  if (!list) return "expected a list of material paths";
  std::vector<std::shared_ptr<Material>> mats;
  for (const Value& item : *list) {
    std::shared_ptr<Material> m;
    if (auto e = ResourceField(item, m); !e.empty()) return e;
    mats.push_back(std::move(m));
  }
  r.SetSharedMaterials(std::move(mats));
  return {};
}

// Names must match exactly, case included. The error text grows during the search; a value that is
// not a text matches nothing and gets the full list.
template <class E>
std::string EnumField(const Value& v, std::initializer_list<std::pair<const char*, E>> names, E& out) {
  const auto* s = v.As<std::string>();
  std::string expected;
  for (const auto& [n, e] : names) {
    if (s && *s == n) {
      out = e;
      return {};
    }
    // The first name gets only an opening quote and later ones a comma before it: "Point", then
    // "Point", "Directional".
    expected += (expected.empty() ? "\"" : ", \"") + std::string(n) + "\"";
  }
  return "expected one of " + expected;
}

// Entries made with Setter carry no copy function, unlike those made with Field, so copying a
// component field by field does not bring over clip, clips, materials, type or cullingType.
void RegisterMediaComponents() {
  ComponentRegistry::Register<AudioSource>("AudioSource")
      .Setter("clip", [](AudioSource& a, const Value& v) { return ResourceField(v, a.clip); })
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("volume", &AudioSource::volume)
      .Field("playOnAwake", &AudioSource::playOnAwake);
  ComponentRegistry::Register<Animation>("Animation")
      .Setter("clips",
              [](Animation& a, const Value& v) {
                std::vector<std::shared_ptr<AnimationClip>> clips;
                auto e = ParseAnimationClips(v, clips);
                // Runs before the error is returned, so clips the parser delivered ahead of a bad
                // entry are still added.
                for (auto& c : clips) a.AddClip(c, c->name);
                return e;
              })
      .Setter("clip",
              [](Animation& a, const Value& v) -> std::string {
                // The lambda spells out its return type because {} gives nothing to deduce one
                // from.
                const auto* name = v.As<std::string>();
                if (!name) return "expected a clip name";
                a.SetDefaultClip(*name);
                return {};
              })
      .Field("playAutomatically", &Animation::playAutomatically)
      .Setter("cullingType", [](Animation& a, const Value& v) {
        return EnumField(v,
                         {{"AlwaysAnimate", AnimationCulling::AlwaysAnimate},
                          {"BasedOnRenderers", AnimationCulling::BasedOnRenderers}},
                         a.cullingType);
      });
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
      .Setter("materials", [](MeshRenderer& r, const Value& v) { return MaterialsField(r, v); });
  ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
      .Setter("materials", [](SkinnedMeshRenderer& r, const Value& v) { return MaterialsField(r, v); })
      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
      .Field("bones", &SkinnedMeshRenderer::bones)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone);
  ComponentRegistry::Register<Light>("Light")
      .Setter("type",
              [](Light& l, const Value& v) {
                // The nested braces do not tell the compiler what E is; it is deduced from l.type.
                return EnumField(v,
                                 {{"Point", LightType::Point},
                                  {"Directional", LightType::Directional},
                                  {"Spot", LightType::Spot}},
                                 l.type);
              })
      .Field("color", &Light::color)
      .Field("range", &Light::range)
      .Field("intensity", &Light::intensity);
  ComponentRegistry::Register<Camera>("Camera")
      .Field("depth", &Camera::depth)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane);
}

}  // namespace

void RegisterBuiltinComponents() {
  static bool done = false;
  if (done) return;
  // Set before registering, so a lookup made during registration returns at once instead of
  // starting over; it sees only the types added so far.
  done = true;
  ComponentRegistry::Register<SceneLink>("SceneLink").Field("scene", &SceneLink::scene);
  // The name used in files differs from the class name. Property makes both loading and copying go
  // through SetCenter and SetSize instead of writing the members directly.
  ComponentRegistry::Register<Collider>("BoxCollider")
      .Property("center", &Collider::center, &Collider::SetCenter)
      .Property("size", &Collider::size, &Collider::SetSize);
  RegisterMediaComponents();
  RegisterWidgetComponents();
  RegisterPhysicsComponents();
}

}  // namespace engine
