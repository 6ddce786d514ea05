#pragma once
// Stand-ins for 3D models: renderers and their materials, skinned meshes and bones,
// lights, cameras with their projections, render textures and rays against colliders.
// State only; nothing is drawn.
//
// Camera model: the camera sits at its object's world position and looks along its
// world forward (+z of its rotation), with +y up and +x to the right; scale is ignored.
// Perspective: vertical field of view in degrees, aspect = pixel width / pixel height.
// Orthographic: orthographicSize is half the view's height in world units.
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right, with z
// the distance along the view direction; screen points are pixels, origin bottom left,
// over the camera's rect of the screen (the Screen's size; Camera::SetScreenSize sets it).
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Resources.h"

namespace engine {

/// Draws materials. The materials are shared resources until material() or materials()
/// asks for this renderer's own copies.
class Renderer : public Component {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  /// The first material, or null.
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  /// This renderer's own copy of its first material, made on first use ("<name> (Instance)");
  /// later calls give the same copy. Null when the renderer has no material.
  std::shared_ptr<Material> material();
  /// Own copies of every material, made on first use.
  const std::vector<std::shared_ptr<Material>>& materials();

 private:
  std::shared_ptr<Material> OwnCopy(size_t i);
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {
 public:
  std::string sharedMesh;
  /// Bone objects; an entry is null where no bone was found.
  std::vector<Weak<GameObject>> bones;
  Weak<GameObject> rootBone;

  /// The names of the bones in order ("" for a null entry).
  std::vector<std::string> BoneNames() const;
  /// Rebuilds `bones` from `names`, each bone the first object of that exact name at or
  /// below `skeleton` (depth first, parent before children); a missing one gives a null entry.
  /// Returns how many names were not found.
  int RebindBones(const std::vector<std::string>& names, GameObject* skeleton);
};

/// The first object named `name` among `root` and its descendants, depth first, parent
/// before children, children in order; null when none.
GameObject* FindInHierarchy(GameObject* root, std::string_view name);

enum class LightType { Point, Directional, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color;
  float range = 10;
  float intensity = 1;
};

enum class RenderTextureFormat { ARGB32, RGB565, Depth };

/// A target a camera renders into; records how often it was rendered.
struct RenderTexture {
  int width = 0;
  int height = 0;
  int depth = 0;  ///< Depth buffer bits.
  RenderTextureFormat format = RenderTextureFormat::ARGB32;
  int renderCount = 0;
};

struct Ray {
  Vector3 origin;
  Vector3 direction;  ///< Unit length.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float depth = 0;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
  float fieldOfView = 60;
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};  ///< Part of the screen, in viewport units.
  std::shared_ptr<RenderTexture> targetTexture;

  /// The screen size in pixels that every camera draws on.
  static void SetScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();
  float pixelWidth() const;
  float pixelHeight() const;
  float aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  /// A ray from the near plane through the point, in world space.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  /// Renders once (into targetTexture when set): only the counts change.
  void Render();
  int renderCount() const { return renderCount_; }

 private:
  int renderCount_ = 0;
};

/// The scene's sky material.
class RenderSettings {
 public:
  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> m);
};

struct RaycastHit {
  GameObject* gameObject = nullptr;  ///< Valid until the end of the frame.
  Collider* collider = nullptr;
  float distance = 0;
  Vector3 point;
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest enabled collider on a shown object that the ray enters within `maxDistance`
/// of its origin; nothing when none. A collider is the box of its size around its center,
/// both scaled and placed by its object (rotation ignored); a ray starting inside a box
/// does not hit it. Of equally near colliders, the first in hierarchy order: roots in order,
/// each depth first with parents before children, each object's components in order.
/// Works out again only the boxes of colliders that moved since the last ray, and allocates
/// nothing when none did. A ray along z tests only the colliders filed near its path, except
/// while most colliders move from ray to ray: then every ray tests every box.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited);

}  // namespace engine
