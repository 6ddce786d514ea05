/*
 * Keeps renderer, bone and camera state and does the geometry for projections and ray tests. A
 * renderer replaces a shared material with a private copy the first time one is asked for. Camera
 * conversions chain: world to viewport to screen one way, screen to viewport to ray the other,
 * reading the Screen size on each call. Such a ray can go to Raycast, which refreshes the collider
 * registry, tests boxes with EnterBox and settles ties with ComesFirst.
 */
#include "platform/Models.h"

#include <algorithm>
#include <cmath>

#include "platform/ColliderRegistry.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace engine {
namespace {

// The function-local static is built on first use, so start-up order between source files does not
// matter.
std::shared_ptr<Material>& Skybox() {
  static std::shared_ptr<Material> m;
  return m;
}

constexpr float kDegToRad = 0.01745329252f;

}  // namespace

// ---- Renderer ----

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  // `owned_` runs parallel to `materials_`, and OwnCopy indexes both, so their lengths must stay
  // equal. Clearing the flags makes the next material() call copy the new material instead of
  // handing out the shared one.
  owned_.assign(materials_.size(), false);
}

// Replaces slot 0 only; further slots keep their materials and their ownership flags.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    owned_[0] = false;
  }
}

// The copy takes the shared material's place in the slot, so sharedMaterial() returns it too from
// then on. A null slot stays unowned and can still be filled and copied later.
std::shared_ptr<Material> Renderer::OwnCopy(size_t i) {
  if (!materials_[i]) return nullptr;
  if (!owned_[i]) {
    auto copy = std::make_shared<Material>(*materials_[i]);
    copy->name += " (Instance)";
    materials_[i] = std::move(copy);
    owned_[i] = true;
  }
  return materials_[i];
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : OwnCopy(0); }

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
  return materials_;
}

// ---- skinned meshes ----

GameObject* FindInHierarchy(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  return root->FindDeep(name);
}

std::vector<std::string> SkinnedMeshRenderer::BoneNames() const {
  std::vector<std::string> names;
  names.reserve(bones.size());
  for (const auto& b : bones) names.push_back(b ? b->name() : std::string());
  return names;
}

// A null entry is pushed for a missing bone so that `bones[i]` keeps matching `names[i]`. A name
// that occurs twice is looked up and, if missing, counted twice; a null `skeleton` makes every
// name missing.
int SkinnedMeshRenderer::RebindBones(const std::vector<std::string>& names, GameObject* skeleton) {
  bones.clear();
  int missing = 0;
  for (const std::string& n : names) {
    GameObject* b = FindInHierarchy(skeleton, n);
    if (!b) ++missing;
    bones.emplace_back(b);
  }
  return missing;
}

// ---- Camera ----

void Camera::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("screen size must be positive: " + std::to_string(width) + " x " + std::to_string(height));
    return;
  }
  Screen::SetResolution(width, height, Screen::FullScreen());
}

int Camera::screenWidth() { return Screen::Width(); }
int Camera::screenHeight() { return Screen::Height(); }
float Camera::pixelWidth() const { return rect.width * static_cast<float>(Screen::Width()); }
float Camera::pixelHeight() const { return rect.height * static_cast<float>(Screen::Height()); }

float Camera::aspect() const {
  float h = pixelHeight();
  return h > 0 ? pixelWidth() / h : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const GameObject* o = gameObject();
  // The inverse rotation turns the world offset into camera axes, so v.z is the distance along the
  // view direction.
  Vector3 v = o->rotation().Inverse() * (world - o->position());
  float halfH, halfW;
  if (orthographic) {
    halfH = orthographicSize;
    halfW = orthographicSize * aspect();
  } else {
    // A point in the camera's own plane has no projection; keep the numbers finite.
    float z = std::fabs(v.z) < 1e-6f ? (v.z < 0 ? -1e-6f : 1e-6f) : v.z;
    // Half the view's height at this depth: with a 60 degree field and z = 10 it is about 5.77, so
    // v.y = 5.77 maps to 1. Behind the camera both half extents turn negative and mirror x and y,
    // so callers must check the sign of the returned z.
    float t = std::tan(fieldOfView * 0.5f * kDegToRad) * z;
    halfH = t;
    halfW = t * aspect();
  }
  return {0.5f + 0.5f * v.x / halfW, 0.5f + 0.5f * v.y / halfH, v.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {(rect.x + vp.x * rect.width) * w, (rect.y + vp.y * rect.height) * h, vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 sp) const {
  const float pw = pixelWidth(), ph = pixelHeight();
  const float x0 = rect.x * static_cast<float>(Screen::Width()),
              y0 = rect.y * static_cast<float>(Screen::Height());
  // Undoes ViewportToScreenPoint: on an 800 pixel wide screen with rect.x = 0.5 and rect.width =
  // 0.5, x = 600 gives (600 - 400) / 400 = 0.5. An empty rect gives 0 instead of dividing by zero.
  return {pw > 0 ? (sp.x - x0) / pw : 0, ph > 0 ? (sp.y - y0) / ph : 0, sp.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(Vector3 vp) const {
  const GameObject* o = gameObject();
  const Quaternion r = o->rotation();
  // Moves the 0..1 range to -1..1 around the view's centre; vp.z plays no part.
  const float sx = 2 * vp.x - 1, sy = 2 * vp.y - 1;
  if (orthographic) {
    Vector3 local{sx * orthographicSize * aspect(), sy * orthographicSize, nearClipPlane};
    return {o->position() + r * local, (r * Vector3::Forward()).Normalized()};
  }
  const float t = std::tan(fieldOfView * 0.5f * kDegToRad);
  Vector3 dir{sx * t * aspect(), sy * t, 1};
  // `dir` has z = 1 before normalizing, so scaling it by nearClipPlane lands exactly on the near
  // plane. Hit distances along this ray therefore count from that plane, not from the camera.
  return {o->position() + r * (dir * nearClipPlane), (r * dir).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() {
  ++renderCount_;
  if (targetTexture) ++targetTexture->renderCount;
}

std::shared_ptr<Material> RenderSettings::skybox() { return Skybox(); }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { Skybox() = std::move(m); }

// ---- rays ----

namespace {

// A ray's step along an axis below this counts as none.
constexpr float kFlat = 1e-12f;

/// Distance along the ray at which it enters the box, or nothing.
std::optional<float> EnterBox(const Ray& ray, Vector3 lo, Vector3 hi) {
  // Narrows [tNear, tFar] to the stretch of the ray inside all three pairs of faces. For a box
  // spanning 2 to 4 on x, an origin at 0 and direction +x, this leaves 2 to 4, and 2 is returned.
  float tNear = -kUnlimited, tFar = kUnlimited;
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z};
  const float h[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < kFlat) {
      if (o[i] < l[i] || o[i] > h[i]) return std::nullopt;
      continue;
    }
    float t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
    // A negative direction meets the high face first.
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return std::nullopt;
  }
  if (tNear < 0) return std::nullopt;  // behind the origin, or the origin is inside
  return tNear;
}

int Depth(const GameObject* o) {
  int d = 0;
  for (; o->parent(); o = o->parent()) ++d;
  return d;
}

int ComponentIndex(const Component* c) {
  const auto& all = c->gameObject()->components();
  return static_cast<int>(std::find(all.begin(), all.end(), c) - all.begin());
}

/// Whether `a` comes before `b` in the order of a walk over the roots in order, each hierarchy
/// depth first with parents before children, and each object's components in order.
bool ComesFirst(const Collider* a, const Collider* b) {
  const GameObject* x = a->gameObject();
  const GameObject* y = b->gameObject();
  if (x == y) return ComponentIndex(a) < ComponentIndex(b);
  int dx = Depth(x), dy = Depth(y);
  // A parent comes before everything below it.
  for (; dx > dy; --dx) {
    x = x->parent();
    if (x == y) return false;
  }
  for (; dy > dx; --dy) {
    y = y->parent();
    if (y == x) return true;
  }
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->GetSiblingIndex() < y->GetSiblingIndex();
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
  ColliderRegistry& registry = ColliderRegistry::Get();
  // Must run before the grid or the boxes are read, or the ray would test outdated positions.
  registry.Refresh();
  Collider* best = nullptr;
  float bestDistance = 0;
  auto consider = [&](Collider* c, const WorldBox& box) {
    auto t = EnterBox(ray, box.lo, box.hi);
    // Farther boxes drop out before the collider's state is looked at. A hit at exactly
    // `maxDistance` still counts.
    if (!t || *t > maxDistance || (best && *t > bestDistance)) return;
    if (c->destroyed() || !c->enabled() || !c->gameObject()->activeInHierarchy()) return;
    // Of equally near ones, the first in hierarchy order wins.
    if (best && *t == bestDistance && !ComesFirst(c, best)) return;
    best = c;
    bestDistance = *t;
  };
  // A ray along z (as EnterBox sees it) can enter only the boxes over its own (x, y) point.
  const bool alongZ = std::fabs(ray.direction.x) < kFlat && std::fabs(ray.direction.y) < kFlat &&
                      std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y);
  // Both branches feed `consider`, whose tie rule makes the result independent of the order in
  // which colliders are visited.
  if (alongZ && registry.grid().laidOut()) {
    for (Collider* c : registry.grid().At(ray.origin.x, ray.origin.y)) consider(c, registry.boxOf(c));
    for (Collider* c : registry.grid().wide()) consider(c, registry.boxOf(c));
  } else {
    const std::vector<Collider*>& all = registry.all();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (const WorldBox* box = registry.box(i)) consider(all[i], *box);
    }
  }
  if (!best) return std::nullopt;
  return RaycastHit{best->gameObject(), best, bestDistance, ray.GetPoint(bestDistance)};
}

}  // namespace engine
